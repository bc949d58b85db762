// Editing a stock item (right-click on the stock list) and a movement (double-click on the sales
// or purchase list) through the real windows: what the boxes show and write back, to the last bit
// when unchanged; the stock items following an edited or deleted movement; a rename that would
// duplicate an item's name; numbers that no longer hold the record loaded; unreadable times; and
// writes that fail, leaving nothing of the action behind.
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "StockPageFixture.h"
#include "app/Program.h"
#include "stock/MovementWindow.h"
#include "stock/StockEditWindow.h"
#include "support/Modal.h"
#include "text/Conversions.h"

using namespace lhj;
using namespace lhj::test;

Q_DECLARE_METATYPE(lhj::StockList)

namespace {

const QString kSale = QStringLiteral("售货");
const QString kPurchase = QStringLiteral("进货");
const double kPointThree = 0.1 + 0.2;   // 0.30000000000000004, shown as "0.3"

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return TempProgram::day(year, month, day, hour, minute, second);
}

// 可乐 and 雪碧 (库存, 进账, 出账: 50, 100, 200 and 40, 30, 60), 薯片.
std::vector<Row> Items() {
    return {Item(At(2009, 3, 1, 8, 5, 7), "饮料", "可乐", "A1", 2, 3, 50, 100, 200),
            Item(At(2009, 3, 2), "饮料", "雪碧", "B2", 2.5, 3.5, 40, 30, 60),
            Item(At(2009, 3, 3), "零食", "薯片", "C3", 1.5, 2.5, 16)};
}

// A purchase and a sale of 可乐, a purchase of goods no item has.
std::vector<Row> Movements() {
    return {Movement(kPurchase, At(2009, 3, 4, 9, 30, 15), "饮料", "可乐", "A1", 10, 2, 3, 20),
            Movement(kSale, At(2009, 3, 5, 10), "饮料", "可乐", "A1", 2, 0, 3, 6),
            Movement(kPurchase, At(2009, 3, 6), "饮料", "芬达", "D4", 5, 2, 3, 10)};
}

// The 库存, 进账 and 出账 of each item, by name.
QMap<QString, QList<double>> Stock(TempProgram &program) {
    QMap<QString, QList<double>> stock;
    for (const Row &item : program.records("库存"))
        stock[item[2].toText()] = {item[6].toNumber(), item[7].toNumber(), item[8].toNumber()};
    return stock;
}

// Every value of both files compared exactly (type and bits).
void CompareRecords(const std::vector<Row> &actual, const std::vector<Row> &expected) {
    QCOMPARE(actual.size(), expected.size());
    for (size_t r = 0; r < actual.size(); ++r) {
        QCOMPARE(actual[r].size(), expected[r].size());
        for (size_t c = 0; c < actual[r].size(); ++c) QCOMPARE(actual[r][c], expected[r][c]);
    }
}

// The user's typing: the box's text selected and typed over.
void Retype(QLineEdit *box, const QString &text) {
    box->selectAll();
    if (text.isEmpty())
        box->del();
    else
        typeText(box, text);
}

struct EditPage : StockPageFixture {
    explicit EditPage(const std::vector<Row> &items = Items(), const std::vector<Row> &movements = Movements()) {
        program.fill("库存", items);
        program.fill("进销", movements);
        build();
        showStockPage();
    }
    void show(StockList list) {
        if (tabs(Page::Stock).currentIndex() != int(list)) clickTab(list);
    }
    // Right-clicks row `row` of the stock list and acts on the window that opens.
    void editItem(int row, const std::function<void(StockEditWindow *)> &act) {
        show(StockList::Stock);
        withModal<StockEditWindow>([&] { clickGridCell(&grid(StockList::Stock), row, 1, Qt::RightButton); }, act);
    }
    // Double-clicks row `row` of the sales or purchase list and acts on the window that opens.
    void editMovement(StockList list, int row, const std::function<void(MovementWindow *)> &act) {
        show(list);
        withModal<MovementWindow>([&] { doubleClickGridCell(&grid(list), row, 1); }, act);
    }
};

QStringList BoxTexts(const FieldBoxesWindow *w) {
    QStringList texts;
    for (const QLineEdit *box :
         {w->编辑框1, w->编辑框2, w->编辑框3, w->编辑框4, w->编辑框5, w->编辑框6, w->编辑框7, w->编辑框8, w->编辑框9})
        texts << box->text();
    return texts;
}

}   // namespace

class TestStockEditing : public QObject {
    Q_OBJECT

private slots:
    void itemRoundTrip();
    void itemRenameMayNotDuplicate();
    void itemDeleteRenumbers();
    void unchangedMovementKeepsEverything();
    void stockFollowsTheMovement_data();
    void stockFollowsTheMovement();
    void staleNumberRefused_data();
    void staleNumberRefused();
    void unreadableTimeRefused();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
};

// Every field shown, written back unchanged to the last bit, then every editable field changed.
void TestStockEditing::itemRoundTrip() {
    const std::vector<Row> items = {
        Item(At(2009, 3, 5, 8, 5, 7), "饮料", "可乐", "A1", 1234567.5, kPointThree, 50, 1234567.5, kPointThree),
        Items()[1]};
    EditPage page(items);
    page.editItem(1, [&](StockEditWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("库存管理"));
        QCOMPARE(w->size(), QSize(328, 418));
        QCOMPARE(BoxTexts(w), (QStringList{"2009年3月5日8时5分7秒", "饮料", "可乐", "A1", "50", "1234567.5", "0.3",
                                           "1234567.5", "0.3"}));
        QVERIFY(w->编辑框1->isReadOnly());
        w->按钮1->click();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(page.desktop.messageTexts(), QStringList{"操作成功"});
    CompareRecords(page.program.records("库存"), items);
    CompareRecords(page.program.records("进销"), Movements());

    page.desktop.clearRecords();
    page.editItem(1, [&](StockEditWindow *w) {
        const QStringList typed = {"零食", "百事", "B9", "-3", "0.1", "1234567.5", "0.30000000000000004", "7"};
        QLineEdit *boxes[] = {w->编辑框2, w->编辑框3, w->编辑框4, w->编辑框5,
                              w->编辑框6, w->编辑框7, w->编辑框8, w->编辑框9};
        for (int i = 0; i < 8; ++i) Retype(boxes[i], typed[i]);
        w->按钮1->click();
    });
    QCOMPARE(page.desktop.messageTexts(), QStringList{"操作成功"});
    CompareRecords(page.program.records("库存"),
                   {Item(At(2009, 3, 5, 8, 5, 7), "零食", "百事", "B9", 0.1, 1234567.5, -3, kPointThree, 7), items[1]});
    // The list is refilled; the movements stay under the old name.
    QCOMPARE(page.rows(StockList::Stock).at(1),
             (QStringList{"1", "2009年3月5日8时5分7秒", "零食", "百事", "B9", "-3", "0.1", "1234567.5"}));
    CompareRecords(page.program.records("进销"), Movements());
}

void TestStockEditing::itemRenameMayNotDuplicate() {
    EditPage page;
    page.editItem(1, [&](StockEditWindow *w) {
        Retype(w->编辑框3, "薯片");
        Retype(w->编辑框5, "1");
        w->按钮1->click();
        QCOMPARE(page.desktop.messageTexts(), QStringList{"商品名称已存在"});
        QVERIFY(w->isVisible());
        CompareRecords(page.program.records("库存"), Items());
        // Names are compared exactly: a trailing blank makes another name.
        Retype(w->编辑框3, "薯片 ");
        w->按钮1->click();
    });
    QCOMPARE(page.desktop.lastMessage(), QStringLiteral("操作成功"));
    QCOMPARE(page.program.texts("库存").at(0).mid(2, 1), QStringList{"薯片 "});
}

// "删除" on the first of three items: the others become records 1 and 2, the list shows the new
// numbers, and the item's movements are still listed.
void TestStockEditing::itemDeleteRenumbers() {
    EditPage page;
    page.editItem(1, [](StockEditWindow *w) { w->按钮2->click(); });
    QCOMPARE(page.desktop.messageTexts(), QStringList{"操作成功"});
    CompareRecords(page.program.records("库存"), {Items()[1], Items()[2]});
    QCOMPARE(page.listedIds(StockList::Stock), (QStringList{"1", "2"}));
    QCOMPARE(page.rows(StockList::Stock).at(1).at(3), QStringLiteral("雪碧"));
    page.show(StockList::Purchases);
    QCOMPARE(page.listedIds(StockList::Purchases), (QStringList{"1", "3"}));
    QCOMPARE(page.rows(StockList::Purchases).at(1).at(3), QStringLiteral("可乐"));
}

// An unchanged "修改" writes back every field: the time from its text, the numbers exactly; the
// item moves by exactly nothing.
void TestStockEditing::unchangedMovementKeepsEverything() {
    const std::vector<Row> items = {
        Item(At(2009, 3, 1), "饮料", "可乐", "A1", 2, 3, kPointThree, kPointThree, kPointThree)};
    const std::vector<Row> movements = {
        Movement(kPurchase, At(2009, 3, 4, 9, 30, 15), "饮料", "可乐", "A1", kPointThree, kPointThree, 3, kPointThree)};
    EditPage page(items, movements);
    page.editMovement(StockList::Purchases, 1, [&](MovementWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("进销管理"));
        QCOMPARE(BoxTexts(w),
                 (QStringList{"进货", "2009年3月4日9时30分15秒", "饮料", "可乐", "A1", "0.3", "0.3", "3", "0.3"}));
        QVERIFY(w->编辑框1->isReadOnly());
        w->按钮1->click();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(page.desktop.messageTexts(), QStringList{"操作成功!"});
    CompareRecords(page.program.records("进销"), movements);
    CompareRecords(page.program.records("库存"), items);
    QCOMPARE(page.listedIds(StockList::Purchases), QStringList{"1"});
}

void TestStockEditing::stockFollowsTheMovement_data() {
    QTest::addColumn<StockList>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("typed");      // box name, text, ...
    QTest::addColumn<QList<double>>("cola");     // 库存, 进账, 出账 of 可乐 after
    QTest::addColumn<QList<double>>("sprite");   // of 雪碧
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("listed");   // the list's numbers after
    using L = QList<double>;
    const auto sales = StockList::Sales, purchases = StockList::Purchases;
    const L sprite = {40, 30, 60};
    const QStringList done = {"操作成功!"}, missing = {"商品不存在,库存没有调整", "操作成功!"};
    // A purchase raises 库存 and 出账, a sale lowers 库存 and raises 进账; an edit moves them by the
    // difference.
    QTest::newRow("purchase 10 to 7") << purchases << 1 << "修改" << QStringList{"编辑框6", "7", "编辑框9", "14"}
                                      << L{47, 100, 194} << sprite << done << QStringList{"1", "3"};
    QTest::newRow("sale 2 to 5") << sales << 1 << "修改" << QStringList{"编辑框6", "5", "编辑框9", "15"}
                                 << L{47, 109, 200} << sprite << done << QStringList{"2"};
    // A rename takes the whole movement off the old item and puts it on the new one.
    QTest::newRow("purchase renamed") << purchases << 1 << "修改" << QStringList{"编辑框4", "雪碧"} << L{40, 100, 180}
                                      << L{50, 30, 80} << done << QStringList{"1", "3"};
    QTest::newRow("sale renamed, 3 for 9")
        << sales << 1 << "修改" << QStringList{"编辑框4", "雪碧", "编辑框6", "3", "编辑框9", "9"} << L{52, 94, 200}
        << L{37, 39, 60} << done << QStringList{"2"};
    QTest::newRow("renamed to goods no item has") << purchases << 1 << "修改" << QStringList{"编辑框4", "芬达 "}
                                                  << L{40, 100, 180} << sprite << missing << QStringList{"1", "3"};
    QTest::newRow("movement of goods no item has, changed")
        << purchases << 2 << "修改" << QStringList{"编辑框6", "8"} << L{50, 100, 200} << sprite << missing
        << QStringList{"1", "3"};
    // "删除" takes back the stored movement, whatever the boxes show.
    QTest::newRow("sale deleted, another quantity typed")
        << sales << 1 << "删除" << QStringList{"编辑框4", "雪碧", "编辑框6", "9"} << L{52, 94, 200} << sprite << done
        << QStringList{};
    QTest::newRow("purchase deleted") << purchases << 1 << "删除" << QStringList{} << L{40, 100, 180} << sprite << done
                                      << QStringList{"2"};
    QTest::newRow("movement of goods no item has, deleted")
        << purchases << 2 << "删除" << QStringList{} << L{50, 100, 200} << sprite << missing << QStringList{"1"};
}

void TestStockEditing::stockFollowsTheMovement() {
    QFETCH(StockList, list);
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(QStringList, typed);
    QFETCH(QList<double>, cola);
    QFETCH(QList<double>, sprite);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, listed);
    EditPage page;
    page.show(StockList::Stock);
    const QList<QStringList> stockShown = page.rows(StockList::Stock);
    page.show(list);
    const int number = ToInteger(page.grid(list).cellText(row, 0));
    QList<QStringList> expected = page.program.texts("进销");
    page.editMovement(list, row, [&](MovementWindow *w) {
        for (int i = 0; i + 1 < typed.size(); i += 2) {
            Retype(childNamed<QLineEdit>(w, typed[i]), typed[i + 1]);
            // The boxes are in the stored order of the fields.
            if (button == "修改") expected[number - 1][typed[i].mid(3).toInt() - 1] = typed[i + 1];
        }
        (button == "修改" ? w->按钮1 : w->按钮2)->click();
        QVERIFY(!w->isVisible());
    });
    if (button == "删除") expected.removeAt(number - 1);
    QCOMPARE(page.desktop.messageTexts(), messages);
    QCOMPARE(page.program.texts("进销"), expected);
    const QMap<QString, QList<double>> stock = Stock(page.program);
    QCOMPARE(stock["可乐"], cola);
    QCOMPARE(stock["雪碧"], sprite);
    QCOMPARE(stock["薯片"], (QList<double>{16, 0, 0}));
    QCOMPARE(page.listedIds(list), listed);
    QCOMPARE(page.rows(StockList::Stock), stockShown);   // refilled only when its tab is shown again
}

void TestStockEditing::staleNumberRefused_data() {
    QTest::addColumn<bool>("movement");   // MovementWindow, else StockEditWindow
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("gone");   // the file emptied; else its first record removed
    QTest::newRow("item modify, another record") << false << "修改" << false;
    QTest::newRow("item delete, gone") << false << "删除" << true;
    QTest::newRow("movement modify, gone") << true << "修改" << true;
    QTest::newRow("movement delete, another record") << true << "删除" << false;
}

// The record the window loaded was deleted or replaced behind it: "记录不存在", nothing written.
void TestStockEditing::staleNumberRefused() {
    QFETCH(bool, movement);
    QFETCH(QString, button);
    QFETCH(bool, gone);
    EditPage page;
    const QString alias = movement ? "进销" : "库存";
    std::vector<Row> rows = movement ? Movements() : Items();
    rows = gone ? std::vector<Row>{} : std::vector<Row>(rows.begin() + 1, rows.end());
    const auto act = [&](FieldBoxesWindow *w) {
        page.program.fill(alias, rows);
        Retype(w->编辑框6, "1");
        (button == "修改" ? w->按钮1 : w->按钮2)->click();
        QVERIFY(w->isVisible());
    };
    if (movement)
        page.editMovement(StockList::Purchases, 1, act);
    else
        page.editItem(1, act);
    QCOMPARE(page.desktop.messageTexts(), QStringList{"记录不存在"});
    CompareRecords(page.program.records(alias), rows);
    CompareRecords(page.program.records(movement ? "库存" : "进销"), movement ? Items() : Movements());
}

// A time that is no date-time is refused and nothing is written; a real date of the year 100 is one.
void TestStockEditing::unreadableTimeRefused() {
    EditPage page;
    page.editMovement(StockList::Sales, 1, [&](MovementWindow *w) {
        for (const char *text : {"2009年13月5日", "", "三月五日"}) {
            Retype(w->编辑框2, text);
            Retype(w->编辑框6, "3");
            w->按钮1->click();
            QVERIFY(w->isVisible());
        }
        QCOMPARE(page.desktop.messageTexts(), QStringList(3, "时间格式不正确"));
        CompareRecords(page.program.records("进销"), Movements());
        QCOMPARE(Stock(page.program)["可乐"], (QList<double>{50, 100, 200}));
        Retype(w->编辑框2, "100年1月1日");
        w->按钮1->click();
    });
    QCOMPARE(page.desktop.lastMessage(), QStringLiteral("操作成功!"));
    QCOMPARE(page.program.records("进销")[1][1], Value(At(100, 1, 1)));
    QCOMPARE(Stock(page.program)["可乐"], (QList<double>{49, 100, 200}));
}

void TestStockEditing::failedWriteLeavesNothing_data() {
    QTest::addColumn<bool>("movement");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("writes");   // the writes that succeed before the rest fail
    QTest::addColumn<bool>("transaction");
    QTest::addColumn<QString>("message");
    const QString modifyFailed = "修改操作失败,记录没有发生变化", deleteFailed = "删除操作失败,记录没有发生变化";
    QTest::newRow("item modify") << false << "修改" << 0 << false << modifyFailed;
    QTest::newRow("item delete") << false << "删除" << 0 << true << deleteFailed;
    // The movement is written, then the item's write fails: the movement goes back too.
    QTest::newRow("movement modify, item fails") << true << "修改" << 1 << false << modifyFailed;
    QTest::newRow("movement modify, movement fails") << true << "修改" << 0 << true << modifyFailed;
    QTest::newRow("movement delete, item fails") << true << "删除" << 1 << false << deleteFailed;
    QTest::newRow("movement delete, item fails the whole transaction") << true << "删除" << 1 << true << deleteFailed;
}

void TestStockEditing::failedWriteLeavesNothing() {
    QFETCH(bool, movement);
    QFETCH(QString, button);
    QFETCH(int, writes);
    QFETCH(bool, transaction);
    QFETCH(QString, message);
    EditPage page;
    const auto act = [&](FieldBoxesWindow *w) {
        Retype(w->编辑框6, "4");
        Store().FailWritesAfterForTests(writes, transaction ? RecordEngine::WriteFault::Transaction
                                                            : RecordEngine::WriteFault::Statement);
        (button == "修改" ? w->按钮1 : w->按钮2)->click();
        Store().FailWritesAfterForTests(-1);
        QVERIFY(w->isVisible());
        QCOMPARE(page.desktop.messageTexts(), QStringList{message});
        // Memory is back as it was: the window's record is still the one it loaded.
        Store().SelectRecordFile(movement ? "进销" : "库存");
        QCOMPARE(Store().RecordCount(), 3);
    };
    if (movement)
        page.editMovement(StockList::Purchases, 1, act);
    else
        page.editItem(1, act);
    CompareRecords(page.program.records("进销"), Movements());
    CompareRecords(page.program.records("库存"), Items());
}

QTEST_MAIN(TestStockEditing)
#include "tst_stock_editing.moc"
