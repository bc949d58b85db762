// LedgerItemWindow: the items of a category listed, added (duplicates too) and deleted, and the
// add window's item list refreshed when the item window closes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "LedgerWindowsFixture.h"
#include "ledger/LedgerAddWindow.h"
#include "ledger/LedgerItemWindow.h"
#include "ui/ReportList.h"

using namespace lhj;
using namespace lhj::test;

namespace {

const QString kDaily = QStringLiteral("日常");

// Record numbers follow the order here: 1 and 3 belong to kBasic, 2 to kDaily. The gap makes a
// record number differ from its place in the filtered list, so mixing up the two shows in the
// tests.
std::vector<Row> Items() {
    return {{Value(kBasic), Value("午饭")}, {Value(kDaily), Value("车费")}, {Value(kBasic), Value("工资")}};
}

// Runs `act` while the toolbar click is still inside the window's modal loop, and returns once the
// window is gone. A failed QCOMPARE inside `act` leaves only the lambda, so the checks after the
// call still run.
void WithItemWindow(const std::function<void(LedgerItemWindow *)> &act) {
    withModal<LedgerItemWindow>([] { OnLedgerToolbarClick(4); }, act);
}

// Pairs the record number in column 0 with the item name in column 1.
QList<QStringList> ListItems(const ReportList &list) {
    QList<QStringList> items;
    for (int i = 0; i < list.itemCount(); ++i) items << QStringList{list.cellText(i, 0), list.cellText(i, 1)};
    return items;
}

// A user's click on item `index` of the list.
void ClickItem(ReportList *list, int index) {
    QTreeWidget *view = list->view();
    const QRect rect = view->visualItemRect(view->topLevelItem(index));
    // visualItemRect gives viewport coordinates, so the click must go to the viewport rather than
    // to the tree widget itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

}   // namespace

// QtTest runs each private slot as a test. Every test builds its own fixture, so none depends on
// records left by another.
class TestLedgerItems : public QObject {
    Q_OBJECT
private slots:
    void listsItemsOfCurrentCategory();
    void addRefusesEmptyName();
    void addFailureKeepsWindowOpen();
    void addFilesUnderTypedCategoryAndAllowsDuplicates();
    void deleteRemovesChosenItemOnly();
    void deleteWithStaleNumberDeletesNothing();
    void closingRefreshesAddWindowKeepingTypedText();
};

void TestLedgerItems::listsItemsOfCurrentCategory() {
    LedgerWindowsFixture f({}, Items(), {kDaily});
    WithItemWindow([&](LedgerItemWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral(" 账务项目管理"));
        QCOMPARE(w->编辑框2->text(), kBasic);
        QCOMPARE(w->超级列表框1->columnCount(), 2);
        QCOMPARE(ListItems(*w->超级列表框1), (QList<QStringList>{{"1", "午饭"}, {"3", "工资"}}));
        QCOMPARE(w->超级列表框1->currentItem(), -1);
        // Index 1 is the second row shown, record 3, not record 1 or 2.
        ClickItem(w->超级列表框1, 1);
        QCOMPARE(w->编辑框1->text(), QStringLiteral("工资"));
        w->按钮3->setFocus();
    });
    f.showCategory(kDaily);
    WithItemWindow([&](LedgerItemWindow *w) {
        QCOMPARE(w->编辑框2->text(), kDaily);
        QCOMPARE(ListItems(*w->超级列表框1), (QList<QStringList>{{"2", "车费"}}));
    });
}

void TestLedgerItems::addRefusesEmptyName() {
    LedgerWindowsFixture f({}, Items());
    WithItemWindow([&](LedgerItemWindow *w) {
        w->按钮1->click();
        QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("项目名不能为空")});
        QVERIFY(w->isVisible());
    });
    QCOMPARE(f.program.records(QStringLiteral("项目")).size(), size_t(3));
}

void TestLedgerItems::addFailureKeepsWindowOpen() {
    LedgerWindowsFixture f({}, Items());
    WithItemWindow([&](LedgerItemWindow *w) {
        typeText(w->编辑框1, QStringLiteral("油费"));
        // Closed only after the window has filled its list and a name is typed, so the add gets
        // past the empty-name check and fails at the record file.
        f.program.store().CloseAllRecordFiles();
        w->按钮1->click();
        QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("添加新记录出错,请与软件作者联系")});
        QVERIFY(w->isVisible());
    });
    QCOMPARE(f.program.records(QStringLiteral("项目")).size(), size_t(3));
}

void TestLedgerItems::addFilesUnderTypedCategoryAndAllowsDuplicates() {
    LedgerWindowsFixture f({}, Items());
    WithItemWindow([&](LedgerItemWindow *w) {
        typeText(w->编辑框1, QStringLiteral("午饭\n"));   // Enter adds nothing
        // A successful add closes the window, so its still being open shows that Enter did not
        // trigger one.
        QVERIFY(w->isVisible());
        w->按钮1->click();
        QVERIFY(!w->isVisible());
    });
    WithItemWindow([&](LedgerItemWindow *w) {
        QCOMPARE(ListItems(*w->超级列表框1), (QList<QStringList>{{"1", "午饭"}, {"3", "工资"}, {"4", "午饭"}}));
        // The item is filed under the text of this box, not the category the window opened with,
        // and the leading blank is kept: the record reads " 日常", which differs from kDaily.
        w->编辑框2->setText(QStringLiteral(" 日常"));
        typeText(w->编辑框1, QStringLiteral("油费"));
        w->按钮1->click();
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList());
    const QList<QStringList> texts = f.program.texts(QStringLiteral("项目"));
    QCOMPARE(texts.size(), 5);
    QCOMPARE(texts.at(3), (QStringList{kBasic, "午饭"}));
    QCOMPARE(texts.at(4), (QStringList{" 日常", "油费"}));
}

void TestLedgerItems::deleteRemovesChosenItemOnly() {
    // The ledger entry carries the same name as the item to be deleted, to show that entries
    // already booked keep their item name.
    LedgerWindowsFixture f({Entry(kBasic, TempProgram::day(2009, 3, 1), "午饭", "出账", 12)}, Items());
    WithItemWindow([&](LedgerItemWindow *w) {
        w->按钮3->click();   // nothing chosen: nothing happens
        QVERIFY(w->isVisible());
        ClickItem(w->超级列表框1, 0);
        w->按钮3->click();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList());
    QCOMPARE(f.program.texts(QStringLiteral("项目")), (QList<QStringList>{{kDaily, "车费"}, {kBasic, "工资"}}));
    QCOMPARE(f.program.texts(QStringLiteral("账务")).at(0).at(2), QStringLiteral("午饭"));
    WithItemWindow([&](LedgerItemWindow *w) {
        // With record 1 gone, "工资" moves from number 3 to 2, so a number read before a deletion
        // may afterwards name another record or none.
        QCOMPARE(ListItems(*w->超级列表框1), (QList<QStringList>{{"2", "工资"}}));   // renumbered
    });
}

void TestLedgerItems::deleteWithStaleNumberDeletesNothing() {
    LedgerWindowsFixture f({}, Items());
    WithItemWindow([&](LedgerItemWindow *w) {
        ClickItem(w->超级列表框1, 1);   // record 3
        // Leaves a single record while the list still holds number 3. The delete must report the
        // missing record and spare the one that remains.
        f.program.fill(QStringLiteral("项目"), {{Value(kBasic), Value("留")}});
        w->按钮3->click();
        QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("记录不存在")});
        QVERIFY(w->isVisible());
    });
    QCOMPARE(f.program.texts(QStringLiteral("项目")), (QList<QStringList>{{kBasic, "留"}}));
}

void TestLedgerItems::closingRefreshesAddWindowKeepingTypedText() {
    LedgerWindowsFixture f({}, Items());
    bool itemWindowSeen = false;
    // The watch has to exist before the toolbar click below, because that call blocks until the
    // add window closes. The item window's watch is nested for the same reason.
    auto watch = whenModal<LedgerAddWindow>([&](LedgerAddWindow *add) {
        QCOMPARE(add->项目框->count(), 2);
        // This text matches no listed item, so finding it after the refresh proves the typed text
        // was kept rather than an item selected.
        typeText(add->项目框, QStringLiteral("自己打的"));
        auto items = whenModal<LedgerItemWindow>([&](LedgerItemWindow *w) {
            itemWindowSeen = true;
            typeText(w->编辑框1, QStringLiteral("午饭"));
            w->按钮1->click();
        });
        add->按钮3->click();
        QVERIFY(items->done());
        // The two kBasic items plus the added duplicate, which comes last at index 2; the kDaily
        // item is not offered.
        QCOMPARE(add->项目框->count(), 3);
        QCOMPARE(add->项目框->itemText(2), QStringLiteral("午饭"));
        QCOMPARE(add->项目框->currentText(), QStringLiteral("自己打的"));
        QCOMPARE(add->分类框->text(), kBasic);
        add->close();
    });
    OnLedgerToolbarClick(0);
    QVERIFY(watch->done());
    QVERIFY(itemWindowSeen);
}

QTEST_MAIN(TestLedgerItems)
#include "tst_ledger_items.moc"
