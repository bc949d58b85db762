// StockEntryWindow opened from "增加库存" on the real MainWindow: the category combo, the paid
// total, a purchase creating an item and one raising an existing item (the first of its name),
// each with its "进货" movement, "操作成功" before the purchase list is refilled, the refusal of
// an empty category, and record files that are not open or a write that fails leaving nothing.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "CounterFixture.h"
#include "app/CommitOnIdle.h"
#include "ui/DateBox.h"

using namespace lhj;
using namespace lhj::test;

Q_DECLARE_METATYPE(lhj::RecordEngine::WriteFault)

namespace {

// Fills the boxes of a purchase of `name` in category item `category` of the combo.
void Enter(StockEntryWindow *w, int category, const QString &name, const QString &code, const QString &quantity,
           const QString &unitPrice, const QString &salePrice) {
    Choose(w->组合框1, category);
    Retype(w->编辑框1, name);
    Retype(w->编辑框2, code);
    Retype(w->编辑框3, quantity);
    Retype(w->编辑框4, unitPrice);
    Retype(w->编辑框5, salePrice);
}

}   // namespace

class TestStockEntry : public QObject {
    Q_OBJECT
private slots:
    void opensOnTodayWithTheStockCategories();
    void paidTotal_data();
    void paidTotal();
    void newThenExistingItem();
    void emptyCategoryIsRefused();
    void closedFileWritesNothing_data();
    void closedFileWritesNothing();
    void purchaseIsOneAction();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
};

void TestStockEntry::opensOnTodayWithTheStockCategories() {
    CounterPage page;
    page.withEntry([&](StockEntryWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("库存录入"));
        QCOMPARE(Items(w->组合框1), (QStringList{"饮料", "零食", "饮料"}));
        QCOMPARE(w->组合框1->currentIndex(), -1);
        QCOMPARE(w->日期框1->value().days, At(2009, 3, 17).days);
        for (QLineEdit *box : {w->编辑框1, w->编辑框2, w->编辑框3, w->编辑框4, w->编辑框5, w->编辑框6})
            QCOMPARE(box->text(), QString());
    });
}

void TestStockEntry::paidTotal_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<QString>("paid");
    QTest::newRow("10 x 2.5") << "10"
                              << "2.5"
                              << "25";
    QTest::newRow("not rounded to cents") << "3"
                                          << "1.005"
                                          << "3.015";
    QTest::newRow("no quantity") << ""
                                 << "2"
                                 << "0";
}

// Quantity x unit price, recomputed on either change; a total typed afterwards stands.
void TestStockEntry::paidTotal() {
    QFETCH(QString, quantity);
    QFETCH(QString, unitPrice);
    QFETCH(QString, paid);
    CounterPage page;
    page.withEntry([&](StockEntryWindow *w) {
        Retype(w->编辑框3, quantity);
        Retype(w->编辑框4, unitPrice);
        QCOMPARE(w->编辑框6->text(), paid);
        Retype(w->编辑框6, "7");
        Retype(w->编辑框5, "9");
        QCOMPARE(w->编辑框6->text(), QStringLiteral("7"));
    });
}

// A new name is appended with 库存 = quantity, 出账 = the typed paid total and 进账 empty; the
// same name again raises the first item of it, which takes the new category, day, code and both
// prices and keeps its number and 进账. Each purchase adds one "进货" movement and shows
// "操作成功" before the purchase list is refilled; the stock list is not refilled and the window
// stays open with its texts.
void TestStockEntry::newThenExistingItem() {
    CounterPage page;
    page.program.fill("库存", {Item(At(2009, 3, 1), "饮料", "可乐", "A1", 2, 3, 10, 36, 20), CounterItems()[1],
                               Item(At(2009, 3, 1), "饮料", "可乐", "A9", 2, 9, 7)});
    page.clickTab(StockList::Stock);
    const QList<QStringList> stockListed = page.rows(StockList::Stock);
    QStringList listedAtNote;
    page.desktop.onMessageBox = [&](const MessageBoxCall &) {
        listedAtNote = page.listedIds(StockList::Purchases);
        return 0;
    };
    page.withEntry([&](StockEntryWindow *w) {
        Enter(w, 0, "橙汁", "C1", "10", "2.5", "4");
        QCOMPARE(w->编辑框6->text(), QStringLiteral("25"));
        Retype(w->编辑框6, "20");
        w->按钮1->click();
        QCOMPARE(page.desktop.messageTexts(), QStringList{"操作成功"});
        QCOMPARE(listedAtNote, QStringList{});
        QCOMPARE(page.listedIds(StockList::Purchases), QStringList{"1"});

        Enter(w, 1, "可乐", "A5", "5", "2", "3.5");
        w->日期框1->setValue(At(2009, 3, 20));
        w->按钮1->click();
        QCOMPARE(page.desktop.messageTexts(), (QStringList{"操作成功", "操作成功"}));
        QCOMPARE(listedAtNote, QStringList{"1"});
        QCOMPARE(page.listedIds(StockList::Purchases), (QStringList{"1", "2"}));
        QCOMPARE(page.lastRow(StockList::Purchases), TotalsRow("15", "30"));
        QVERIFY(w->isVisible());
        QCOMPARE((QStringList{w->组合框1->currentText(), w->编辑框1->text(), w->编辑框6->text()}),
                 (QStringList{"零食", "可乐", "10"}));
    });
    QCOMPARE(page.rows(StockList::Stock), stockListed);
    QCOMPARE(page.program.texts("库存"),
             (QList<QStringList>{{"2009年3月20日", "零食", "可乐", "A5", "2", "3.5", "15", "36", "30"},
                                 {"2009年3月1日", "零食", "薯片", "B1", "4", "5.5", "3", "0", "0"},
                                 {"2009年3月1日", "饮料", "可乐", "A9", "2", "9", "7", "0", "0"},
                                 {"2009年3月17日", "饮料", "橙汁", "C1", "2.5", "4", "10", "0", "20"}}));
    QCOMPARE(page.program.texts("进销"),
             (QList<QStringList>{{"进货", "2009年3月17日", "饮料", "橙汁", "C1", "10", "2.5", "4", "20"},
                                 {"进货", "2009年3月20日", "零食", "可乐", "A5", "5", "2", "3.5", "10"}}));
    page.clickTab(StockList::Stock);
    QCOMPARE(page.listedIds(StockList::Stock), (QStringList{"1", "2", "3", "4"}));
}

void TestStockEntry::emptyCategoryIsRefused() {
    CounterPage page;
    page.withEntry([&](StockEntryWindow *w) {
        Retype(w->编辑框1, "橙汁");
        Retype(w->编辑框3, "1");
        w->按钮1->click();
        QVERIFY(w->isVisible());
    });
    QCOMPARE(page.desktop.messageTexts(), QStringList{"必需选择一个分类,分类可在库存管理中添加!"});
    QCOMPARE(page.program.records("库存").size(), CounterItems().size());
    QCOMPARE(page.program.records("进销").size(), size_t(0));
}

void TestStockEntry::closedFileWritesNothing_data() { AddMissingStockFileRows(); }

// A record file of the purchase not open since start-up: "添加记录出错!", no "操作成功", 库存
// unchanged, for a new name and for an existing one.
void TestStockEntry::closedFileWritesNothing() {
    QFETCH(QString, missing);
    QFETCH(QString, message);
    CounterPage page(missing);
    const std::vector<Row> items = page.program.records("库存");
    page.withEntry([&](StockEntryWindow *w) {
        Enter(w, 0, "橙汁", "C1", "10", "2.5", "4");
        w->按钮1->click();
        Retype(w->编辑框1, "可乐");
        w->按钮1->click();
    });
    QCOMPARE(page.desktop.messageTexts(), (QStringList{message, "添加记录出错!", "添加记录出错!"}));
    QCOMPARE(page.program.records("库存"), items);
}

// Both writes of a purchase are one action, committed together before its note: when that
// commit fails, neither file holds anything of it and the failure shows in place of the note.
void TestStockEntry::purchaseIsOneAction() {
    CounterPage page;
    const std::vector<Row> items = page.program.records("库存");
    page.program.store().FailWritesAfterForTests(0, RecordEngine::WriteFault::Commit);
    page.withEntry([&](StockEntryWindow *w) {
        Enter(w, 0, "可乐", "C1", "10", "2.5", "4");
        w->按钮1->click();
    });
    page.program.store().FailWritesAfterForTests(-1);
    QCOMPARE(page.desktop.messageTexts(), QStringList{kCommitFailedMessage});
    QCOMPARE(page.program.records("库存"), items);
    QCOMPARE(page.program.records("进销").size(), size_t(0));
}

void TestStockEntry::failedWriteLeavesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("writes");
    QTest::addColumn<RecordEngine::WriteFault>("fault");
    QTest::newRow("new item, its write fails") << "橙汁" << 0 << RecordEngine::WriteFault::Statement;
    QTest::newRow("new item, the movement fails") << "橙汁" << 1 << RecordEngine::WriteFault::Statement;
    QTest::newRow("existing item, the movement fails") << "可乐" << 1 << RecordEngine::WriteFault::Statement;
    QTest::newRow("existing item, the transaction fails") << "可乐" << 1 << RecordEngine::WriteFault::Transaction;
}

void TestStockEntry::failedWriteLeavesNothing() {
    QFETCH(QString, name);
    QFETCH(int, writes);
    QFETCH(RecordEngine::WriteFault, fault);
    CounterPage page;
    const std::vector<Row> items = page.program.records("库存");
    page.withEntry([&](StockEntryWindow *w) {
        Enter(w, 0, name, "C1", "10", "2.5", "4");
        page.program.store().FailWritesAfterForTests(writes, fault);
        w->按钮1->click();
        page.program.store().FailWritesAfterForTests(-1);
    });
    QCOMPARE(page.desktop.messageTexts(), QStringList{"添加记录出错!"});
    QCOMPARE(page.program.records("库存"), items);
    QCOMPARE(page.program.records("进销").size(), size_t(0));
    QCOMPARE(page.rows(StockList::Purchases).size(), 3);
}

QTEST_MAIN(TestStockEntry)
#include "tst_stock_entry.moc"
