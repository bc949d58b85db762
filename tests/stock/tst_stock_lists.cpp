// The three lists of the stock page through the real MainWindow: what each lists with its saved
// filter, in file order, with the totals of the listed rows; which list a tab change or "进 存 销"
// refills; the grid set-up leaving header rows; a stock file that did not open; the data-row
// gate; and the toolbars.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "StockPageFixture.h"
#include "app/CategoryWindow.h"
#include "app/CoreState.h"
#include "app/Hooks.h"
#include "app/Program.h"
#include "stock/SalesCounterWindow.h"
#include "stock/StockEntryWindow.h"
#include "support/Modal.h"

using namespace lhj;
using namespace lhj::test;

Q_DECLARE_METATYPE(lhj::StockList)

namespace {

const QString kSale = QStringLiteral("售货");
const QString kPurchase = QStringLiteral("进货");

DateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return TempProgram::day(year, month, day, hour, minute);
}

// Sales around 5 March 2009 (the bounds of a one-day filter), purchases, and a sale whose texts
// differ from "饮料" / "可乐" / "A1" by a trailing blank and by case.
std::vector<Row> Movements() {
    return {
        Movement(kSale, At(2009, 3, 5), "饮料", "可乐", "A1", 2, 0, 3, 6),               // 1
        Movement(kPurchase, At(2009, 3, 4), "饮料", "可乐", "A1", 10, 2, 3, 20),         // 2
        Movement(kSale, At(2009, 3, 5, 23, 59), "饮料", "雪碧", "B2", 1, 0, 3.5, 3.5),   // 3
        Movement(kSale, At(2009, 3, 6), "零食", "薯片", "C3", 4, 0, 2.5, 10),            // 4
        Movement(kSale, At(2009, 3, 6, 0, 1), "饮料", "可乐", "A1", 1, 0, 3, 3),         // 5
        Movement(kSale, At(2009, 3, 4, 23, 59), "饮料", "可乐", "A1", 3, 0, 3, 9),       // 6
        Movement(kPurchase, At(2009, 3, 6), "零食", "薯片", "C3", 20, 1.5, 2.5, 30),     // 7
        Movement(kSale, At(2009, 3, 5, 12), "饮料 ", "可乐 ", "a1", 5, 0, 3, 15),        // 8
        Movement("退货", At(2009, 3, 5), "饮料", "可乐", "A1", 1, 0, 3, 3),              // 9
    };
}

std::vector<Row> Items() {
    return {
        Item(At(2009, 3, 1), "饮料", "可乐", "A1", 2, 3, 5, 18, 20),         // 1
        Item(At(2009, 3, 6), "零食", "薯片", "C3", 1.5, 2.5, 16, 10, 30),    // 2
        Item(At(2009, 2, 28, 23, 59), "饮料", "雪碧", "b2", 2.8, 3.5, -1),   // 3
    };
}

struct ListsPage : StockPageFixture {
    ListsPage() {
        program.fill("进销", Movements());
        program.fill("库存", Items());
    }
    // Shows the page and the list's tab, which fills it.
    void show(StockList list) {
        showStockPage();
        if (list != StockList::Sales) clickTab(list);
    }
};

}   // namespace

class TestStockLists : public QObject {
    Q_OBJECT

private slots:
    void rowsInFileOrder();
    void filters_data();
    void filters();
    void emptyAndUnopenedFiles();
    void whichListIsRefilled();
    void dataRowGate();
    void toolbars();
    void salesListPrintedAndExported();
};

void TestStockLists::rowsInFileOrder() {
    ListsPage page;
    page.build();
    page.showStockPage();
    QCOMPARE(page.rows(StockList::Sales), (QList<QStringList>{
                                              kSalesHeader,
                                              {"1", "2009年3月5日", "饮料", "可乐", "A1", "2", "3", "6"},
                                              {"3", "2009年3月5日23时59分0秒", "饮料", "雪碧", "B2", "1", "3.5", "3.5"},
                                              {"4", "2009年3月6日", "零食", "薯片", "C3", "4", "2.5", "10"},
                                              {"5", "2009年3月6日0时1分0秒", "饮料", "可乐", "A1", "1", "3", "3"},
                                              {"6", "2009年3月4日23时59分0秒", "饮料", "可乐", "A1", "3", "3", "9"},
                                              {"8", "2009年3月5日12时0分0秒", "饮料 ", "可乐 ", "a1", "5", "3", "15"},
                                              kBlankRow,
                                              TotalsRow("16", "46.5"),
                                          }));
    QCOMPARE(page.grid(StockList::Sales).cursorRow(), 0);

    page.clickTab(StockList::Purchases);
    QCOMPARE(page.rows(StockList::Purchases), (QList<QStringList>{
                                                  kPurchaseHeader,
                                                  {"2", "2009年3月4日", "饮料", "可乐", "A1", "10", "2", "20"},
                                                  {"7", "2009年3月6日", "零食", "薯片", "C3", "20", "1.5", "30"},
                                                  kBlankRow,
                                                  TotalsRow("30", "50"),
                                              }));

    // The stock list: 库存, 进价, 售价, and no blank or totals row.
    page.clickTab(StockList::Stock);
    QCOMPARE(page.rows(StockList::Stock),
             (QList<QStringList>{
                 kStockHeader,
                 {"1", "2009年3月1日", "饮料", "可乐", "A1", "5", "2", "3"},
                 {"2", "2009年3月6日", "零食", "薯片", "C3", "16", "1.5", "2.5"},
                 {"3", "2009年2月28日23时59分0秒", "饮料", "雪碧", "b2", "-1", "2.8", "3.5"},
             }));
    QVERIFY(page.grid(StockList::Stock).isVisible());
}

void TestStockLists::filters_data() {
    QTest::addColumn<StockList>("list");
    QTest::addColumn<QStringList>("filter");   // 开始时间, 结束时间, 分类, 名称, 编码
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("totals");   // quantity and amount; none for the stock list
    const auto sales = StockList::Sales, purchases = StockList::Purchases, stock = StockList::Stock;
    // One day: 0:00 and 23:59 of it listed; 23:59 of the day before and 0:00 of the next day not.
    QTest::newRow("sales, one day") << sales << QStringList{"2009年3月5日", "2009年3月5日", "", "", ""}
                                    << QStringList{"1", "3", "8"} << QStringList{"8", "24.5"};
    QTest::newRow("sales, from a day") << sales << QStringList{"2009年3月6日", "", "", "", ""} << QStringList{"4", "5"}
                                       << QStringList{"5", "13"};
    QTest::newRow("sales, up to a day") << sales << QStringList{"", "2009年3月4日", "", "", ""} << QStringList{"6"}
                                        << QStringList{"3", "9"};
    QTest::newRow("sales, category exact")
        << sales << QStringList{"", "", "饮料", "", ""} << QStringList{"1", "3", "5", "6"} << QStringList{"7", "21.5"};
    QTest::newRow("sales, name exact") << sales << QStringList{"", "", "", "可乐", ""} << QStringList{"1", "5", "6"}
                                       << QStringList{"6", "18"};
    QTest::newRow("sales, code exact") << sales << QStringList{"", "", "", "", "A1"} << QStringList{"1", "5", "6"}
                                       << QStringList{"6", "18"};
    QTest::newRow("sales, code of other case")
        << sales << QStringList{"", "", "", "", "a1"} << QStringList{"8"} << QStringList{"5", "15"};
    QTest::newRow("sales, name with its blank")
        << sales << QStringList{"", "", "", "可乐 ", ""} << QStringList{"8"} << QStringList{"5", "15"};
    QTest::newRow("sales, all items") << sales << QStringList{"2009年3月5日", "2009年3月6日", "饮料", "可乐", "A1"}
                                      << QStringList{"1", "5"} << QStringList{"3", "9"};
    QTest::newRow("sales, nothing passes")
        << sales << QStringList{"", "", "无此分类", "", ""} << QStringList{} << QStringList{"0", "0"};
    QTest::newRow("sales, unreadable dates: no bounds")
        << sales << QStringList{"三月", "上周", "", "可乐", ""} << QStringList{"1", "5", "6"} << QStringList{"6", "18"};
    // A purchase stamped 0:00 of the day after the end day is not listed nor totalled.
    QTest::newRow("purchases, up to a day")
        << purchases << QStringList{"", "2009年3月5日", "", "", ""} << QStringList{"2"} << QStringList{"10", "20"};
    QTest::newRow("purchases, from a day")
        << purchases << QStringList{"2009年3月5日", "", "", "", ""} << QStringList{"7"} << QStringList{"20", "30"};
    QTest::newRow("purchases, name") << purchases << QStringList{"", "", "", "可乐", ""} << QStringList{"2"}
                                     << QStringList{"10", "20"};
    QTest::newRow("purchases, code of other case")
        << purchases << QStringList{"", "", "", "", "c3"} << QStringList{} << QStringList{"0", "0"};
    QTest::newRow("stock, name") << stock << QStringList{"", "", "", "薯片", ""} << QStringList{"2"} << QStringList{};
    QTest::newRow("purchases, category") << purchases << QStringList{"", "", "零食", "", ""} << QStringList{"7"}
                                         << QStringList{"20", "30"};
    // The stock list filters on the item's own 时间.
    QTest::newRow("stock, from a day") << stock << QStringList{"2009年3月1日", "", "", "", ""} << QStringList{"1", "2"}
                                       << QStringList{};
    QTest::newRow("stock, up to a day") << stock << QStringList{"", "2009年2月28日", "", "", ""} << QStringList{"3"}
                                        << QStringList{};
    QTest::newRow("stock, category") << stock << QStringList{"", "", "饮料", "", ""} << QStringList{"1", "3"}
                                     << QStringList{};
    QTest::newRow("stock, code of other case")
        << stock << QStringList{"", "", "", "", "B2"} << QStringList{} << QStringList{};
}

void TestStockLists::filters() {
    QFETCH(StockList, list);
    QFETCH(QStringList, filter);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, totals);
    ListsPage page;
    const QString keys[] = {ViewFilterFile::StartKey, ViewFilterFile::EndKey, ViewFilterFile::CategoryKey,
                            ViewFilterFile::NameKey, ViewFilterFile::CodeKey};
    for (int i = 0; i < 5; ++i) page.setFilter(list, keys[i], filter[i]);
    page.build();
    page.show(list);
    QCOMPARE(page.listedIds(list), ids);
    if (list == StockList::Stock) {
        QCOMPARE(page.grid(list).rowCount(), ids.size() + 1);
    } else {
        QCOMPARE(page.rows(list).at(page.grid(list).rowCount() - 2), kBlankRow);
        QCOMPARE(page.lastRow(list), TotalsRow(totals[0], totals[1]));
    }
}

void TestStockLists::emptyAndUnopenedFiles() {
    {
        StockPageFixture page;
        page.build();
        page.showStockPage();
        QCOMPARE(page.rows(StockList::Sales), (QList<QStringList>{kSalesHeader, kBlankRow, TotalsRow("0", "0")}));
        page.clickTab(StockList::Stock);
        QCOMPARE(page.rows(StockList::Stock), QList<QStringList>{kStockHeader});
    }
    // 库存.edb missing at start-up: its message shows and 进销 after it stays closed. The lists
    // list nothing, whatever file was selected before them.
    ListsPage page;
    page.program.fill("账务", {{"基本账务", At(2009, 3, 1), "工资", "进账", 100.0, "", "正常"}});
    QVERIFY(QFile::remove(page.program.filePath("库存")));
    page.build();
    QCOMPARE(page.desktop.messageTexts(), QStringList{"打库存数据库失败"});
    Store().SelectRecordFile("账务");
    page.showStockPage();
    QCOMPARE(page.rows(StockList::Sales), (QList<QStringList>{kSalesHeader, kBlankRow, TotalsRow("0", "0")}));
    for (StockList list : {StockList::Purchases, StockList::Stock}) {
        Store().SelectRecordFile("账务");
        page.clickTab(list);
    }
    QCOMPARE(page.rows(StockList::Purchases), (QList<QStringList>{kPurchaseHeader, kBlankRow, TotalsRow("0", "0")}));
    QCOMPARE(page.rows(StockList::Stock), QList<QStringList>{kStockHeader});
    QCOMPARE(page.desktop.messageTexts().size(), 1);
}

void TestStockLists::whichListIsRefilled() {
    ListsPage page;
    page.build();
    // "进 存 销" fills the sales list whatever tab shows, and only that list.
    page.tabs(Page::Stock).setCurrentIndex(int(StockList::Stock));
    page.showStockPage();
    QCOMPARE(page.listedIds(StockList::Sales), (QStringList{"1", "3", "4", "5", "6", "8"}));
    QCOMPARE(page.rows(StockList::Stock), QList<QStringList>{kStockHeader});
    QCOMPARE(page.rows(StockList::Purchases), QList<QStringList>{kPurchaseHeader});

    // A tab change refills the list of its tab only, with the filter read afresh.
    page.clickTab(StockList::Purchases);
    QCOMPARE(page.listedIds(StockList::Purchases), (QStringList{"2", "7"}));
    page.program.fill("进销", {Movement(kPurchase, At(2009, 4, 1), "饮料", "可乐", "A1", 1, 2, 3, 2),
                               Movement(kSale, At(2009, 4, 1), "饮料", "可乐", "A1", 1, 0, 3, 3)});
    page.setFilter(StockList::Sales, ViewFilterFile::NameKey, "可乐");
    page.clickTab(StockList::Sales);
    QCOMPARE(page.listedIds(StockList::Sales), QStringList{"2"});
    QCOMPARE(page.listedIds(StockList::Purchases), (QStringList{"2", "7"}));
    QCOMPARE(page.rows(StockList::Stock), QList<QStringList>{kStockHeader});
    page.clickTab(StockList::Stock);
    QCOMPARE(page.listedIds(StockList::Stock), (QStringList{"1", "2", "3"}));
    QCOMPARE(page.listedIds(StockList::Purchases), (QStringList{"2", "7"}));

    // A resize of MainWindow leaves the three lists with their header rows until refreshed.
    page.window->resize(page.window->width() + 40, page.window->height() + 30);
    QTRY_COMPARE(page.rows(StockList::Sales), QList<QStringList>{kSalesHeader});
    QCOMPARE(page.rows(StockList::Purchases), QList<QStringList>{kPurchaseHeader});
    QCOMPARE(page.rows(StockList::Stock), QList<QStringList>{kStockHeader});
}

// Only a data row whose number names a record passes; the grid has put its cursor on the pressed
// cell by the time the handler asks.
void TestStockLists::dataRowGate() {
    ListsPage page;
    page.build();
    page.showStockPage();

    // The stock list before it was ever filled: only its header row.
    QCOMPARE(CurrentListedRecord(StockList::Stock), 0);

    Grid &sales = page.grid(StockList::Sales);   // header, 6 sales, blank, totals
    const struct {
        int row;
        int record;
    } salesRows[] = {{0, 0}, {1, 1}, {6, 8}, {7, 0}, {8, 0}};
    for (const auto &c : salesRows) {
        sales.setCursorCell(c.row, 2);
        QVERIFY2(CurrentListedRecord(StockList::Sales) == c.record, qPrintable(QString::number(c.row)));
    }

    page.clickTab(StockList::Stock);   // header and three items: the last row is a data row
    Grid &stock = page.grid(StockList::Stock);
    QList<int> seen;
    QStringList names;
    HooksOf(Page::Stock).lists[size_t(StockList::Stock)].gridRightClick = [&] {
        seen << CurrentListedRecord(StockList::Stock);
        names << CurrentListedGoodsName();
    };
    for (int row : {3, 0, 2}) clickGridCell(&stock, row, 4, Qt::RightButton);
    QCOMPARE(seen, (QList<int>{3, 0, 2}));
    QCOMPARE(names, (QStringList{"雪碧", "", "薯片"}));

    // A number that no longer names a record (the file was emptied since the fill).
    page.program.fill("库存", {});
    stock.setCursorCell(1, 0);
    QCOMPARE(CurrentListedRecord(StockList::Stock), 0);

    // The installed handlers open nothing on the header row, on a row whose number names no record
    // any more, nor on the sales list's blank and totals rows.
    InstallStockHooks();
    for (int row : {0, 1}) {
        clickGridCell(&stock, row, 1, Qt::RightButton);
        doubleClickGridCell(&stock, row, 1);
    }
    page.clickTab(StockList::Sales);
    for (int row : {0, 7, 8}) doubleClickGridCell(&sales, row, 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestStockLists::toolbars() {
    ListsPage page;
    page.build();
    page.showStockPage();
    const QStringList first = {"商品售出", "增加库存", "库存分类"};
    for (StockList list : {StockList::Sales, StockList::Purchases, StockList::Stock}) {
        Toolbar &bar = page.toolbar(list);
        QCOMPARE(bar.itemCount(), 7);
        for (int i = 0; i < 7; ++i) QCOMPARE(bar.isSeparator(i), i % 2 == 1);
        QCOMPARE(bar.itemCaption(0), first[int(list)]);
        QCOMPARE(bar.itemCaption(2), QStringLiteral("调整显示"));
    }
    // "商品售出" opens the sales counter, "增加库存" the stock entry.
    withModal<SalesCounterWindow>([&] { page.toolbar(StockList::Sales).button(0)->click(); },
                                  [](SalesCounterWindow *) {});
    page.clickTab(StockList::Purchases);
    withModal<StockEntryWindow>([&] { page.toolbar(StockList::Purchases).button(0)->click(); },
                                [](StockEntryWindow *) {});

    // "库存分类": the categories of the stock book, whichever book the main toolbar named last.
    page.clickTab(StockList::Stock);
    CurrentBookName() = QStringLiteral("账务");
    QString book;
    withModal<CategoryWindow>([&] { page.toolbar(StockList::Stock).button(0)->click(); },
                              [&](CategoryWindow *w) { book = w->编辑框2->text(); });
    QCOMPARE(book, QStringLiteral("进存销"));
}

void TestStockLists::salesListPrintedAndExported() {
    ListsPage page;
    page.build();
    page.showStockPage();
    const QList<QStringList> shown = page.rows(StockList::Sales);
    Toolbar &bar = page.toolbar(StockList::Sales);

    bar.button(4)->click();   // "打印表格"
    QCOMPARE(page.desktop.printedGrids, QList<QList<QStringList>>{shown});

    QTemporaryDir folder;
    page.desktop.folderAnswers = {folder.path()};
    bar.button(6)->click();   // "EXCEL"
    page.checkExported(folder.path(), shown);
}

QTEST_MAIN(TestStockLists)
#include "tst_stock_lists.moc"
