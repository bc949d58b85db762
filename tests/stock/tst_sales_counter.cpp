// SalesCounterWindow opened from "商品售出" on the real MainWindow: the category combo, the goods
// list of the chosen category, sales by click and by code posted to the first item of the name
// with a "售货" movement of the item's own category, the line total, the amount due cut after
// every line and the change, "清空", Enter selling nothing, an unknown name, and record files that
// are not open or a write that fails leaving nothing behind.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "CounterFixture.h"
#include "ui/DateBox.h"

using namespace lhj;
using namespace lhj::test;

Q_DECLARE_METATYPE(lhj::RecordEngine::WriteFault)

namespace {

// The goods list rows of the category 饮料 (items 1, 3 and 4; 矿泉水 is "饮料 ").
const QList<QStringList> kDrinks = {
    {"1", "A1", "可乐", "3", "10"}, {"3", "A2", "雪碧", "3.3", "8"}, {"4", "A9", "可乐", "9", "7"}};

// A sale of `name` with the line total typed over.
void SellNamed(SalesCounterWindow *w, const QString &name, const QString &total) {
    Retype(w->名称框, name);
    Retype(w->销售总价, total);
    w->按钮1->click();
}

// Every file of data/ with its bytes.
QMap<QString, QByteArray> DataFiles(const TempProgram &program) {
    QMap<QString, QByteArray> files;
    const QDir data(program.dir() + "/data");
    for (const QFileInfo &info : data.entryInfoList(QDir::Files)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly)) files[info.fileName()] = file.readAll();
    }
    return files;
}

}   // namespace

class TestSalesCounter : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyWithTheStockCategories();
    void goodsListOfTheChosenCategory();
    void saleOfClickedGoods();
    void codeLookup_data();
    void codeLookup();
    void saleFoundByCodeTakesTheItemsCategory();
    void lineTotal_data();
    void lineTotal();
    void typedTotalIsWhatIsBooked();
    void amountDueAndChange_data();
    void amountDueAndChange();
    void enterSellsNothing();
    void unknownNameBillsNothing();
    void closedFileWritesNothing_data();
    void closedFileWritesNothing();
    void saleIsOneAction();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
};

// Categories of "进存销" exactly, in file order, duplicates kept, empty names left out; nothing
// chosen, so the goods list stays empty. Every opening starts empty.
void TestSalesCounter::opensEmptyWithTheStockCategories() {
    CounterPage page;
    for (int opening = 0; opening < 2; ++opening) {
        page.withCounter([&](SalesCounterWindow *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("私人岚衡记  售货服务台"));
            QCOMPARE(Items(w->组合框1), (QStringList{"饮料", "零食", "饮料"}));
            QCOMPARE(w->组合框1->currentIndex(), -1);
            QCOMPARE(w->组合框1->currentText(), QString());
            QCOMPARE(w->超级列表框1->itemCount(), 0);
            QCOMPARE(w->超级列表框2->itemCount(), 0);
            QCOMPARE(w->销售数->text(), QStringLiteral("1"));
            for (QLineEdit *box : {w->编码框, w->名称框, w->销售价, w->销售总价, w->编辑框6, w->编辑框7})
                QCOMPARE(box->text(), QString());
            if (opening == 0) SellNamed(w, "可乐", "3");
        });
    }
}

// The items whose 分类 equals the chosen category exactly, in file order; choosing the same
// category again lists the file afresh.
void TestSalesCounter::goodsListOfTheChosenCategory() {
    CounterPage page;
    page.withCounter([&](SalesCounterWindow *w) {
        Choose(w->组合框1, 0);
        QCOMPARE(ListRows(w->超级列表框1), kDrinks);
        Choose(w->组合框1, 1);
        QCOMPARE(ListRows(w->超级列表框1), (QList<QStringList>{{"2", "B1", "薯片", "5.5", "3"}}));
        QCOMPARE(w->超级列表框1->currentItem(), -1);

        page.program.fill("库存", {Item(At(2009, 3, 1), "零食", "瓜子", "B2", 1, 1.5, 40)});
        Choose(w->组合框1, 1);
        QCOMPARE(ListRows(w->超级列表框1), (QList<QStringList>{{"1", "B2", "瓜子", "1.5", "40"}}));
    });
}

// A click copies code, name and price (the total follows, the quantity stays). The sale posts
// to the first item of the name whichever row was clicked: 库存 down (below zero), 进账 up, the
// rest unchanged; one "售货" movement at the current time with an empty 进价; the sales list
// refreshed; no note, the boxes and the goods list as they were.
void TestSalesCounter::saleOfClickedGoods() {
    CounterPage page;
    page.withCounter([&](SalesCounterWindow *w) {
        Choose(w->组合框1, 0);
        ClickItem(w->超级列表框1, 0);
        QCOMPARE((QStringList{w->编码框->text(), w->名称框->text(), w->销售价->text(), w->销售数->text(),
                              w->销售总价->text()}),
                 (QStringList{"A1", "可乐", "3", "1", "3"}));
        Retype(w->销售数, "12");
        QCOMPARE(w->销售总价->text(), QStringLiteral("36"));
        w->按钮1->click();

        ClickItem(w->超级列表框1, 2);   // the second 可乐: code A9, price 9
        QCOMPARE(w->销售总价->text(), QStringLiteral("108"));
        w->按钮1->click();

        QCOMPARE(ListRows(w->超级列表框2), (QList<QStringList>{{"可乐", "36"}, {"可乐", "108"}}));
        QCOMPARE(w->编辑框6->text(), QStringLiteral("144"));
        QCOMPARE(ListRows(w->超级列表框1), kDrinks);
        QCOMPARE((QStringList{w->编码框->text(), w->名称框->text(), w->销售价->text(), w->销售数->text()}),
                 (QStringList{"A9", "可乐", "9", "12"}));
        QCOMPARE(page.listedIds(StockList::Sales), (QStringList{"1", "2"}));
        QCOMPARE(page.lastRow(StockList::Sales), TotalsRow("24", "144"));
    });
    QCOMPARE(page.desktop.messageTexts(), QStringList{});
    const QList<QStringList> items = page.program.texts("库存");
    QCOMPARE(items[0], (QStringList{"2009年3月1日", "饮料", "可乐", "A1", "2", "3", "-14", "144", "20"}));
    QCOMPARE(items[3], (QStringList{"2009年3月1日", "饮料", "可乐", "A9", "2", "9", "7", "0", "0"}));
    QCOMPARE(page.program.texts("进销"),
             (QList<QStringList>{{"售货", kNow, "饮料", "可乐", "A1", "12", "0", "3", "36"},
                                 {"售货", kNow, "饮料", "可乐", "A9", "12", "0", "9", "108"}}));
}

void TestSalesCounter::codeLookup_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("total");
    // Over every category, whatever the combo shows; the quantity is 2.
    QTest::newRow("Enter") << "B1" << int(Qt::Key_Return) << 0 << "薯片"
                           << "5.5"
                           << "11";
    QTest::newRow("keypad Enter") << "A2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "雪碧"
                                  << "3.3"
                                  << "6.6";
    QTest::newRow("empty code: the first item without one") << "" << int(Qt::Key_Return) << 0 << "矿泉水"
                                                            << "2"
                                                            << "4";
    QTest::newRow("unknown code: silence") << "Z9" << int(Qt::Key_Return) << 0 << "旧名"
                                           << "1"
                                           << "2";
    QTest::newRow("another key types") << "B" << int(Qt::Key_1) << 0 << "旧名"
                                       << "1"
                                       << "2";
}

void TestSalesCounter::codeLookup() {
    QFETCH(QString, code);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(QString, total);
    CounterPage page;
    page.withCounter([&](SalesCounterWindow *w) {
        Choose(w->组合框1, 0);
        w->名称框->setText("旧名");
        w->销售价->setText("1");
        Retype(w->销售数, "2");
        Retype(w->编码框, code);
        PressKey(w->编码框, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w->名称框->text(), name);
        QCOMPARE(w->销售价->text(), price);
        QCOMPARE(w->销售总价->text(), total);
        QCOMPARE(w->销售数->text(), QStringLiteral("2"));
        QCOMPARE(w->编码框->text(), key == Qt::Key_1 ? code + "1" : code);
        QCOMPARE(w->超级列表框2->itemCount(), 0);
    });
    QCOMPARE(page.desktop.messageTexts(), QStringList{});
    QCOMPARE(page.program.records("进销").size(), size_t(0));
}

// 薯片 of 零食 found by its code while 饮料 is chosen, and again with no category chosen: both
// movements carry 零食, so the sales list's category filter finds them.
void TestSalesCounter::saleFoundByCodeTakesTheItemsCategory() {
    CounterPage page;
    page.setFilter(StockList::Sales, ViewFilterFile::CategoryKey, "零食");
    page.withCounter([&](SalesCounterWindow *w) {
        for (bool chosen : {true, false}) {
            if (chosen) Choose(w->组合框1, 0);
            Retype(w->编码框, "B1");
            PressKey(w->编码框, Qt::Key_Return);
            w->按钮1->click();
        }
    });
    const QStringList sale = {"售货", kNow, "零食", "薯片", "B1", "1", "0", "5.5", "5.5"};
    QCOMPARE(page.program.texts("进销"), (QList<QStringList>{sale, sale}));
    QCOMPARE(page.listedIds(StockList::Sales), (QStringList{"1", "2"}));
    QCOMPARE(page.program.texts("库存")[1][6], QStringLiteral("1"));
}

void TestSalesCounter::lineTotal_data() {
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("total");
    QTest::newRow("not rounded to cents") << "1.005"
                                          << "3"
                                          << "3.015";
    QTest::newRow("3.3 x 3") << "3.3"
                             << "3"
                             << "9.9";
    QTest::newRow("a fraction of a unit") << "2.5"
                                          << "0.4"
                                          << "1";
    QTest::newRow("negative quantity") << "3"
                                       << "-2"
                                       << "-6";
    QTest::newRow("no price") << ""
                              << "5"
                              << "0";
    QTest::newRow("no number") << "abc"
                               << "2"
                               << "0";
}

// Price x quantity, for typed text; the box shows the product's text.
void TestSalesCounter::lineTotal() {
    QFETCH(QString, price);
    QFETCH(QString, quantity);
    QFETCH(QString, total);
    CounterPage page;
    page.withCounter([&](SalesCounterWindow *w) {
        QCOMPARE(w->销售总价->text(), QString());
        Retype(w->销售价, price);
        Retype(w->销售数, quantity);
        QCOMPARE(w->销售总价->text(), total);
    });
}

// A total typed over the computed one goes on the customer's list, into 进账 and the movement's
// 实账, while 售价 and 数量 keep the boxes' values; the next change of the price recomputes it.
void TestSalesCounter::typedTotalIsWhatIsBooked() {
    CounterPage page;
    page.withCounter([&](SalesCounterWindow *w) {
        Retype(w->编码框, "A2");
        PressKey(w->编码框, Qt::Key_Return);
        Retype(w->销售数, "3");
        QCOMPARE(w->销售总价->text(), QStringLiteral("9.9"));
        Retype(w->销售总价, "9");
        w->按钮1->click();
        QCOMPARE(ListRows(w->超级列表框2), (QList<QStringList>{{"雪碧", "9"}}));
        QCOMPARE(w->销售总价->text(), QStringLiteral("9"));
        Retype(w->销售价, "3");
        QCOMPARE(w->销售总价->text(), QStringLiteral("9"));
        Retype(w->销售价, "4");
        QCOMPARE(w->销售总价->text(), QStringLiteral("12"));
    });
    QCOMPARE(page.program.texts("库存")[2],
             (QStringList{"2009年3月1日", "饮料", "雪碧", "A2", "2", "3.3", "5", "9", "0"}));
    QCOMPARE(page.program.texts("进销"),
             (QList<QStringList>{{"售货", kNow, "饮料", "雪碧", "A2", "3", "0", "3.3", "9"}}));
}

void TestSalesCounter::amountDueAndChange_data() {
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("change");
    QTest::newRow("2.5 + 2.5") << QStringList{"2.5", "2.5"} << "4"
                               << "10"
                               << "应找零: 6元";
    QTest::newRow("1.9 three times") << QStringList{"1.9", "1.9", "1.9"} << "3"
                                     << "2.5"
                                     << "应找零: -0.5元";
    QTest::newRow("-2.5") << QStringList{"-2.5"} << "-2"
                          << ""
                          << "应找零: 2元";
    QTest::newRow("saturates at the 32-bit bound") << QStringList{"2147483000", "1000", "1000"} << "2147483647"
                                                   << "2147483647"
                                                   << "应找零: 0元";
}

// The amount due is cut toward zero after every line; "找零" shows paid − due as it comes.
// "清空" empties the customer's list and both amounts only, and the next sale starts from 0.
void TestSalesCounter::amountDueAndChange() {
    QFETCH(QStringList, totals);
    QFETCH(QString, due);
    QFETCH(QString, paid);
    QFETCH(QString, change);
    CounterPage page;
    page.withCounter([&](SalesCounterWindow *w) {
        for (const QString &total : totals) SellNamed(w, "可乐", total);
        QCOMPARE(w->编辑框6->text(), due);
        typeText(w->编辑框7, paid);
        w->按钮2->click();
        QCOMPARE(page.desktop.messageTexts(), QStringList{change});
        QCOMPARE(page.desktop.messageBoxes.last().title, QString());

        QTest::mouseClick(w->标签10, Qt::LeftButton);
        QCOMPARE(w->超级列表框2->itemCount(), 0);
        QCOMPARE(w->编辑框6->text(), QString());
        QCOMPARE(w->编辑框7->text(), QString());
        QCOMPARE(w->名称框->text(), QStringLiteral("可乐"));
        QCOMPARE(w->销售总价->text(), totals.last());
        SellNamed(w, "雪碧", "1.5");
        QCOMPARE(w->编辑框6->text(), QStringLiteral("1"));
    });
    QCOMPARE(page.program.records("进销").size(), size_t(totals.size() + 1));
}

// Enter in any box presses no button: no line, no record, no message.
void TestSalesCounter::enterSellsNothing() {
    CounterPage page;
    page.withCounter([&](SalesCounterWindow *w) {
        w->名称框->setText("可乐");
        w->销售价->setText("3");
        for (QLineEdit *box : {w->名称框, w->销售价, w->销售数, w->销售总价, w->编辑框6, w->编辑框7, w->编码框}) {
            box->setFocus();
            PressKey(box, Qt::Key_Return);
            PressKey(box, Qt::Key_Enter, Qt::KeypadModifier);
        }
        QCOMPARE(w->超级列表框2->itemCount(), 0);
        QVERIFY(w->isVisible());
    });
    QCOMPARE(page.desktop.messageTexts(), QStringList{});
    QCOMPARE(page.program.records("进销").size(), size_t(0));
}

// A name that no item has: "该商品不存在", and nothing is billed or written.
void TestSalesCounter::unknownNameBillsNothing() {
    CounterPage page;
    page.withCounter([&](SalesCounterWindow *w) {
        SellNamed(w, "可乐", "3");
        SellNamed(w, "可乐 ", "4");
        QCOMPARE(page.desktop.messageTexts(), QStringList{"该商品不存在"});
        QCOMPARE(ListRows(w->超级列表框2), (QList<QStringList>{{"可乐", "3"}}));
        QCOMPARE(w->编辑框6->text(), QStringLiteral("3"));
    });
    QCOMPARE(page.program.records("进销").size(), size_t(1));
    QCOMPARE(page.program.texts("库存")[0][6], QStringLiteral("9"));
}

void TestSalesCounter::closedFileWritesNothing_data() { AddMissingStockFileRows(); }

// A record file of the sale not open since start-up: "添加记录出错!", no line, no file touched.
void TestSalesCounter::closedFileWritesNothing() {
    QFETCH(QString, missing);
    QFETCH(QString, message);
    CounterPage page(missing);
    QCOMPARE(page.desktop.messageTexts(), QStringList{message});
    page.program.store().CommitAll();
    const QMap<QString, QByteArray> before = DataFiles(page.program);
    const QList<QStringList> listed = page.rows(StockList::Sales);
    page.withCounter([&](SalesCounterWindow *w) {
        QCOMPARE(Items(w->组合框1), (QStringList{"饮料", "零食", "饮料"}));
        SellNamed(w, "可乐", "3");
        QCOMPARE(w->超级列表框2->itemCount(), 0);
        QCOMPARE(w->编辑框6->text(), QString());
    });
    QCOMPARE(page.desktop.messageTexts(), (QStringList{message, "添加记录出错!"}));
    QCOMPARE(page.rows(StockList::Sales), listed);
    page.program.store().CommitAll();
    QCOMPARE(DataFiles(page.program), before);
}

// Both writes of a sale wait in one uncommitted action until the window next waits: undone
// together, nothing of it is left in either file.
void TestSalesCounter::saleIsOneAction() {
    CounterPage page;
    const std::vector<Row> items = page.program.records("库存");
    page.withCounter([&](SalesCounterWindow *w) {
        SellNamed(w, "可乐", "3");
        page.program.store().DiscardChanges();
    });
    QCOMPARE(page.program.records("库存"), items);
    QCOMPARE(page.program.records("进销").size(), size_t(0));
}

void TestSalesCounter::failedWriteLeavesNothing_data() {
    QTest::addColumn<int>("writes");
    QTest::addColumn<RecordEngine::WriteFault>("fault");
    QTest::newRow("the item's write fails") << 0 << RecordEngine::WriteFault::Statement;
    QTest::newRow("the movement's write fails") << 1 << RecordEngine::WriteFault::Statement;
    QTest::newRow("the movement's write fails the transaction") << 1 << RecordEngine::WriteFault::Transaction;
}

// A write of the sale fails: whatever was written before it is undone, on disk and in memory,
// and the sale is not billed.
void TestSalesCounter::failedWriteLeavesNothing() {
    QFETCH(int, writes);
    QFETCH(RecordEngine::WriteFault, fault);
    CounterPage page;
    const std::vector<Row> items = page.program.records("库存");
    page.withCounter([&](SalesCounterWindow *w) {
        page.program.store().FailWritesAfterForTests(writes, fault);
        SellNamed(w, "可乐", "3");
        page.program.store().FailWritesAfterForTests(-1);
        QCOMPARE(page.desktop.messageTexts(), QStringList{"添加记录出错!"});
        QCOMPARE(w->超级列表框2->itemCount(), 0);
        Choose(w->组合框1, 0);
        QCOMPARE(ListRows(w->超级列表框1), kDrinks);
    });
    QCOMPARE(page.program.records("库存"), items);
    QCOMPARE(page.program.records("进销").size(), size_t(0));
}

QTEST_MAIN(TestSalesCounter)
#include "tst_sales_counter.moc"
