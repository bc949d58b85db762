// The ledger page through the real MainWindow: the list of the current category with the saved
// filter, the blank row and the totals row, the cursor, the tab change, the grid double-click and
// the page toolbar.
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "LedgerPageFixture.h"
#include "app/CategoryWindow.h"
#include "app/GridSetUp.h"
#include "ledger/LedgerEditWindow.h"
#include "ledger/LedgerList.h"
#include "support/Modal.h"
#include "ui/Toolbar.h"

using namespace lhj;
using namespace lhj::test;

namespace {

const QStringList kHeader = {"记录ID", "记录时间", "项目名称", "金额(元)", "备注", "性质", "状态"};
const QStringList kBlank = {"", "", "", "", "", "", ""};

QStringList Totals(const char *in, const char *out, const char *rest) {
    return {"此页:", "进账:", in, "出账:", out, "剩余:", rest};
}

// Six entries: five of the fixed tab's category "基本账务" and one of "日常".
std::vector<Row> Entries() {
    auto d = TempProgram::day;
    return {
        {"基本账务", d(2009, 3, 1, 0, 0, 0), "工资", "进账", 1000.0, "", "正常"},
        {"基本账务", d(2009, 3, 5, 0, 0, 0), "房租", "出账", 300.5, "三月", "结算"},
        {"日常", d(2009, 3, 5, 0, 0, 0), "工资", "进账", 50.0, "", "正常"},
        {"基本账务", d(2009, 3, 10, 0, 0, 0), "工资奖金", "进账", 200.0, "", "坏账"},
        {"基本账务", d(2009, 4, 1, 0, 0, 0), "杂项", "", 20.0, "", "正常"},
        {"基本账务", d(2009, 3, 5, 0, 0, 0), "工资", "借入", 7.0, "", "正常"},
    };
}

}   // namespace

class TestLedgerList : public QObject {
    Q_OBJECT

private slots:
    void filterOfOneCategory_data();
    void filterOfOneCategory();
    void rowsAndTotals();
    void emptyLedger();
    void cursorRule();
    void refillWritesOverThePreviousRows();
    void fixedRowsOnlyWhenPresent();
    void tabChangeAndTrimmedTitle();
    void doubleClickGate();
    void toolbar();
};

void TestLedgerList::filterOfOneCategory_data() {
    QTest::addColumn<QStringList>("filter");   // start, end, item, nature, state
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("no filter") << QStringList{"", "", "", "", ""} << QStringList{"1", "2", "4", "5", "6"};
    QTest::newRow("start includes its day")
        << QStringList{"2009年3月5日", "", "", "", ""} << QStringList{"2", "4", "5", "6"};
    QTest::newRow("end includes its day") << QStringList{"", "2009年3月5日", "", "", ""} << QStringList{"1", "2", "6"};
    QTest::newRow("one day") << QStringList{"2009年3月5日", "2009年3月5日", "", "", ""} << QStringList{"2", "6"};
    QTest::newRow("unreadable start: no lower bound")
        << QStringList{"三月", "2009-03-05", "", "", ""} << QStringList{"1", "2", "6"};
    QTest::newRow("end of day 0: no upper bound")
        << QStringList{"2009年3月10日", "1899年12月30日", "", "", ""} << QStringList{"4", "5"};
    QTest::newRow("item is matched whole") << QStringList{"", "", "工资", "", ""} << QStringList{"1", "6"};
    QTest::newRow("money in") << QStringList{"", "", "", "进账", ""} << QStringList{"1", "4"};
    QTest::newRow("money out is exact") << QStringList{"", "", "", "出账", ""} << QStringList{"2"};
    QTest::newRow("settled") << QStringList{"", "", "", "", "结算"} << QStringList{"2"};
    QTest::newRow("state of one blank matches nothing") << QStringList{"", "", "", "", " "} << QStringList{};
    QTest::newRow("combined") << QStringList{"2009年3月1日", "2009年3月31日", "工资", "进账", "正常"}
                              << QStringList{"1"};
    QTest::newRow("combined, nothing passes")
        << QStringList{"2009年3月2日", "2009年3月31日", "工资", "进账", ""} << QStringList{};
}

void TestLedgerList::filterOfOneCategory() {
    QFETCH(QStringList, filter);
    QFETCH(QStringList, ids);
    LedgerPage page;
    page.program.fill("账务", Entries());
    const char *keys[] = {"开始时间", "结束时间", "项目名称", "记录性质", "记录状态"};
    for (int i = 0; i < 5; ++i) page.setFilter(keys[i], filter[i]);
    page.build();
    QCOMPARE(page.listedIds(), ids);
    QCOMPARE(page.rows().first(), kHeader);
    QCOMPARE(page.rows().at(page.grid().rowCount() - 2), kBlank);
    QCOMPARE(page.totalsRow().first(), QStringLiteral("此页:"));
}

void TestLedgerList::rowsAndTotals() {
    LedgerPage page;
    page.program.fill("账务", Entries());
    page.build();
    const QList<QStringList> rows = page.rows();
    QCOMPARE(rows.size(), 8);
    QCOMPARE(rows[2], (QStringList{"2", "2009年3月5日", "房租", "300.5", "三月", "出账", "结算"}));
    // Empty and odd natures are listed and count as money out: 300.5 + 20 + 7.
    QCOMPARE(rows[4], (QStringList{"5", "2009年4月1日", "杂项", "20", "", "", "正常"}));
    QCOMPARE(rows[5], (QStringList{"6", "2009年3月5日", "工资", "7", "", "借入", "正常"}));
    QCOMPARE(page.totalsRow(), Totals("1200", "327.5", "872.5"));
    QCOMPARE(TheLedgerList().totals.moneyIn, 1200.0);
    QCOMPARE(TheLedgerList().totals.moneyOut, 327.5);

    // The saved filter is read again before each refresh.
    page.setFilter("记录性质", "进账");
    RefreshLedgerGrid();
    QCOMPARE(page.listedIds(), (QStringList{"1", "4"}));
    QCOMPARE(page.totalsRow(), Totals("1200", "0", "1200"));

    // Recomputing from the grid gives the same totals after a row was rewritten in place.
    page.grid().setCellText(1, 3, "0.1");
    page.grid().setCellText(2, 3, "0.2");
    RecalcLedgerTotals();
    QCOMPARE(page.totalsRow(), Totals("0.3", "0", "0.3"));
}

void TestLedgerList::emptyLedger() {
    LedgerPage page;
    page.build();
    QCOMPARE(page.rows(), (QList<QStringList>{kHeader, kBlank, Totals("0", "0", "0")}));
    QCOMPARE(page.grid().cursorRow(), 0);
    QCOMPARE(page.grid().cursorColumn(), 0);
}

void TestLedgerList::cursorRule() {
    LedgerPage page;
    page.program.fill("账务", Entries());
    page.build();
    QCOMPARE(page.grid().cursorRow(), 5);   // the last listed entry
    QCOMPARE(page.grid().cursorColumn(), 0);

    // Keep cursor: row and column come back after the refill.
    page.grid().setCursorCell(2, 3);
    FillLedgerGrid(kEmptyDate, kEmptyDate, "基本账务", {}, {}, {}, true);
    QCOMPARE(page.grid().cursorRow(), 2);
    QCOMPARE(page.grid().cursorColumn(), 3);

    // ...clamped to the last row when the list got shorter.
    page.grid().setCursorCell(7, 4);
    FillLedgerGrid(kEmptyDate, kEmptyDate, "基本账务", "房租", {}, {}, true);
    QCOMPARE(page.grid().rowCount(), 4);
    QCOMPARE(page.grid().cursorRow(), 3);
    QCOMPARE(page.grid().cursorColumn(), 4);

    // Every argument omitted: all entries of every category, cursor on the last.
    FillLedgerGrid();
    QCOMPARE(page.listedIds(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(page.grid().cursorRow(), 6);
}

// A refill writes over the rows of the last fill: nothing of them is left in the grid or in
// what the view shows, whether the list got shorter or longer.
void TestLedgerList::refillWritesOverThePreviousRows() {
    LedgerPage page;
    page.program.fill("账务", Entries());
    page.build();
    Grid &grid = page.grid();
    const auto viewRows = [&] {
        QAbstractItemModel *model = grid.view()->model();
        QList<QStringList> rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
            rows << cells;
        }
        return rows;
    };
    QCOMPARE(viewRows().size(), 7);
    grid.setBlockColor(1, 0, 2, 6, 0x00FF00);

    FillLedgerGrid(kEmptyDate, kEmptyDate, "基本账务", "房租");
    const QStringList rent = {"2", "2009年3月5日", "房租", "300.5", "三月", "出账", "结算"};
    QCOMPARE(page.rows(), (QList<QStringList>{kHeader, rent, kBlank, Totals("0", "300.5", "-300.5")}));
    QCOMPARE(viewRows(), page.rows().mid(1));
    QCOMPARE(grid.cellColor(1, 0), 0xFFFFFFu);

    FillLedgerGrid();
    const QList<QStringList> all = page.rows();
    QCOMPARE(all.size(), 9);
    QCOMPARE(all[3], (QStringList{"3", "2009年3月5日", "工资", "50", "", "进账", "正常"}));
    QCOMPARE(all[7], kBlank);
    QCOMPARE(all[8], Totals("1250", "327.5", "922.5"));
    QCOMPARE(viewRows(), all.mid(1));
    QCOMPARE(grid.cellColor(2, 6), 0xFFFFFFu);

    // A fill that lists nothing leaves the header row as it is.
    grid.setBlockColor(0, 0, 0, 6, 0x00FF00);
    FillLedgerGrid(kEmptyDate, kEmptyDate, "无此分类");
    QCOMPARE(page.rows(), (QList<QStringList>{kHeader, kBlank, Totals("0", "0", "0")}));
    QCOMPARE(grid.cellColor(0, 6), 0x00FF00u);

    // A changed amount and a removed entry show, though the rows around read as before.
    Store().SelectRecordFile("账务");
    QVERIFY(Store().GoToRecord(2));
    QVERIFY(Store().ModifyRecord({Omitted, Omitted, Omitted, Omitted, Value(300.25)}));
    QVERIFY(Store().GoToRecord(1));
    Store().DeleteRecord();
    Store().PurgeDeletedRecords();
    FillLedgerGrid();
    QCOMPARE(page.listedIds(), (QStringList{"1", "2", "3", "4", "5"}));
    QCOMPARE(page.rows()[1], (QStringList{"1", "2009年3月5日", "房租", "300.25", "三月", "出账", "结算"}));
    QCOMPARE(page.totalsRow(), Totals("250", "327.25", "-77.25"));
}

void TestLedgerList::fixedRowsOnlyWhenPresent() {
    LedgerPage page;
    page.program.fill("账务", Entries());
    page.build();
    QVERIFY(LedgerGridHasFixedRows());
    Store().SelectRecordFile("账务");
    QVERIFY(Store().GoToRecord(3));
    QVERIFY(!WriteLedgerGridRow(0));   // never the header row
    QVERIFY(!WriteLedgerGridRow(6));   // nor the blank row
    QVERIFY(WriteLedgerGridRow(2));
    QCOMPARE(page.rows()[2], (QStringList{"3", "2009年3月5日", "工资", "50", "", "进账", "正常"}));
    QCOMPARE(page.grid().cursorRow(), 2);

    // After the grid set-up only the header row is left: nothing is written.
    SetUpGrids();
    QCOMPARE(page.grid().rowCount(), 1);
    QVERIFY(!LedgerGridHasFixedRows());
    RecalcLedgerTotals();
    QVERIFY(!WriteLedgerGridRow(1));
    QCOMPARE(page.rows(), (QList<QStringList>{kHeader}));
}

void TestLedgerList::tabChangeAndTrimmedTitle() {
    LedgerPage page;
    page.program.fill("账务", Entries());
    // The stored name keeps its blanks (ideographic space included); the list filters on the trim.
    page.program.fill("分类", {{" 日常\u3000", "账务"}, {"旅游", "账务"}});
    page.build();
    QCOMPARE(TabTitles(page.tabs()), (QStringList{"基本账务", " 日常\u3000", "旅游"}));
    ClickTab(page.tabs(), 1);
    QCOMPARE(page.tabs().currentIndex(), 1);
    QCOMPARE(GetCurrentLedgerCategory(), QStringLiteral("日常"));
    QCOMPARE(page.listedIds(), (QStringList{"3"}));
    QCOMPARE(page.totalsRow(), Totals("50", "0", "50"));
    ClickTab(page.tabs(), 2);
    QCOMPARE(page.listedIds(), QStringList{});
    ClickTab(page.tabs(), 0);
    QCOMPARE(page.listedIds(), (QStringList{"1", "2", "4", "5", "6"}));
}

void TestLedgerList::doubleClickGate() {
    LedgerPage page;
    page.program.fill("账务", Entries());
    page.build();
    auto doubleClick = [&](int row) {
        page.grid().setCursorCell(row, 1);
        emit page.grid().cellDoubleClicked();
    };
    // Header, blank and totals rows open nothing.
    for (int row : {0, 6, 7}) {
        doubleClick(row);
        QVERIFY2(!QApplication::activeModalWidget(), qPrintable(QString::number(row)));
    }
    // A listed entry opens the edit window on its record.
    QString shownId;
    {
        auto watch = whenModal<LedgerEditWindow>([&](LedgerEditWindow *w) {
            shownId = w->ID框->text();
            w->close();
        });
        doubleClick(2);
        QVERIFY(watch->done());
    }
    QCOMPARE(shownId, QStringLiteral("2"));
    // A number that no longer names a record (the file was emptied since the fill) opens nothing.
    page.program.fill("账务", {});
    doubleClick(2);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestLedgerList::toolbar() {
    LedgerPage page;
    page.program.fill("账务", Entries());
    page.build();
    Toolbar &bar = *page.window->page(Page::Ledger).toolbar();
    QCOMPARE(bar.itemCount(), 13);
    const QStringList captions = {"加账", "显示", "项目", "分类", "结算", "打印", "导出"};
    for (int i = 0; i < 13; ++i) QCOMPARE(bar.isSeparator(i), i % 2 == 1);
    for (int i = 0; i < 7; ++i) QCOMPARE(bar.itemCaption(2 * i), captions[i]);

    // "打印" prints the ledger grid as it stands.
    bar.button(10)->click();
    QCOMPARE(page.desktop.printedGrids.size(), 1);
    QCOMPARE(page.desktop.printedGrids[0], page.rows());

    // "导出" asks for the folder of the export; cancelled, nothing more happens.
    bar.button(12)->click();
    QCOMPARE(page.desktop.folderDialogs, QStringList{"请选择存放路径"});

    // "分类" and the tab double-click work on the ledger's book whatever the toolbar showed last.
    for (int way = 0; way < 2; ++way) {
        CurrentBookName() = QStringLiteral("网址");
        QString book, caption;
        auto watch = whenModal<CategoryWindow>([&](CategoryWindow *w) {
            book = w->编辑框2->text();
            caption = w->windowTitle();
            w->close();
        });
        if (way == 0)
            bar.button(6)->click();
        else
            DoubleClickTab(page.tabs(), 0);
        QVERIFY(watch->done());
        QCOMPARE(book, QStringLiteral("账务"));
        QCOMPARE(caption, QStringLiteral(" 账务分类管理"));
        QCOMPARE(CurrentBookName(), QStringLiteral("账务"));
    }
}

QTEST_MAIN(TestLedgerList)
#include "tst_ledger_list.moc"
