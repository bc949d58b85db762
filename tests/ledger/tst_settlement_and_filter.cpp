// SettlementWindow and LedgerFilterWindow on the ledger page: the states written, the settings
// file, the refreshed list and the messages.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "LedgerWindowsFixture.h"
#include "ledger/LedgerFilterWindow.h"
#include "ledger/SettlementWindow.h"
#include "ui/DateBox.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// Record texts shared by the tests below. kNormal is the only state that a settlement changes;
// kSettled is what it writes.
const QString kDaily = QStringLiteral("日常");
const QString kIn = QStringLiteral("进账");
const QString kOut = QStringLiteral("出账");
const QString kNormal = QStringLiteral("正常");
const QString kSettled = QStringLiteral("结算");
const QString kBad = QStringLiteral("坏账");

// Toolbar button 8 opens the settlement and button 2, below, the filter. Both windows are modal,
// so `act` runs while the toolbar call is still waiting for the window to close.
void WithSettlement(const std::function<void(SettlementWindow *)> &act) {
    withModal<SettlementWindow>([] { OnLedgerToolbarClick(8); }, act);
}
void WithFilter(const std::function<void(LedgerFilterWindow *)> &act) {
    withModal<LedgerFilterWindow>([] { OnLedgerToolbarClick(2); }, act);
}

// The state of every record in file order, across all categories and regardless of the filter.
// Field 6 of a stored record is its state.
QStringList States(LedgerWindowsFixture &f) {
    QStringList states;
    for (const QStringList &record : f.program.texts(QStringLiteral("账务"))) states << record.at(6);
    return states;
}

// The item column of the listed entries. The last two rows are the blank row and the totals, so
// the loop stops short of them: six rows give four items, and an empty list with just those two
// gives none.
QStringList ListedItems(LedgerWindowsFixture &f) {
    QStringList items;
    const QList<QStringList> rows = f.rowsBelowHeader();
    for (qsizetype i = 0; i + 2 < rows.size(); ++i) items << rows.at(i).at(2);
    return items;
}

// Built around the range 2 to 4 March in "日常". Only "首日" and "末日" qualify; each of the others
// misses one condition: a day too early or too late, another category, or a state other than "正常".
std::vector<Row> SettlementEntries() {
    auto day = [](int d) { return TempProgram::day(2009, 3, d); };
    return {Entry(kDaily, day(1), "前一天", kOut, 1),       Entry(kDaily, day(2), "首日", kOut, 2),
            Entry(kDaily, day(3), "坏账", kOut, 3, kBad),   Entry(kDaily, day(4), "末日", kIn, 4),
            Entry(kDaily, day(5), "后一天", kOut, 5),       Entry(kBasic, day(3), "别类", kOut, 6),
            Entry(kDaily, day(3), "其他", kOut, 7, "其他"), Entry(kDaily, day(3), "已结", kOut, 8, kSettled)};
}

}   // namespace

// The settlement tests compare the states of all records before and after, while the filter tests
// compare the settings file and the list it produces. Every test has its own fixture and so its
// own settings file.
class TestSettlementAndFilter : public QObject {
    Q_OBJECT
private slots:
    void settlementSettlesNormalEntriesInRange();
    void settlementMatchesTypedCategoryExactly();
    void aSettlementThatFailsPartwayChangesNothing();
    void settlementHelpText();
    void filterOpensEmpty();
    void filterSavesTypedValuesAndRefreshes();
    void filterSaveWithEmptyBoxes();
    void filterDropsLineBreaks();
    void filterResetClearsEveryKey();
    void filterUnwritableSettingsFile();
};

void TestSettlementAndFilter::settlementSettlesNormalEntriesInRange() {
    LedgerWindowsFixture f(SettlementEntries(), {}, {kDaily});
    // Must come before the window opens, since the window takes its category from the one being
    // shown.
    f.showCategory(kDaily);
    // The saved filter lists money out only; the settlement ignores it.
    QVERIFY(WriteIniItem(f.program.path(QStringLiteral("/默认显示.ini")), QStringLiteral("基本"),
                         QStringLiteral("记录性质"), kOut));
    WithSettlement([&](SettlementWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("结算管理"));
        QCOMPARE(w->编辑框1->text(), kDaily);
        // Both ends of the range count: the entries of 2 March and of 4 March are settled, those
        // of 1 and 5 March are not.
        w->日期框1->setValue(TempProgram::day(2009, 3, 2));
        w->日期框2->setValue(TempProgram::day(2009, 3, 4));
        w->按钮1->click();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("结算完毕")});
    // Entries 2 and 4 change. Entry 4 is money in, which the saved filter hides from the list, so
    // the settlement works on the file and not on the rows shown.
    QCOMPARE(States(f),
             (QStringList{kNormal, kSettled, kBad, kSettled, kNormal, kNormal, QStringLiteral("其他"), kSettled}));
    // The list was refreshed with the saved filter.
    QCOMPARE(ListedItems(f), (QStringList{"前一天", "首日", "坏账", "后一天", "其他", "已结"}));
    // Row 1 is "首日"; "末日" was settled too but is absent from the list as money in.
    QCOMPARE(f.rowsBelowHeader().at(1).at(6), kSettled);
}

// The typed category ends in a space and therefore matches no entry. Nothing is settled, and the
// window still reports that it is done: finding no entry is not an error.
void TestSettlementAndFilter::settlementMatchesTypedCategoryExactly() {
    LedgerWindowsFixture f(SettlementEntries(), {}, {kDaily});
    WithSettlement([&](SettlementWindow *w) {
        // No category was chosen in this test, so the box holds kBasic and has to be cleared
        // before typing.
        QCOMPARE(w->编辑框1->text(), kBasic);
        w->编辑框1->clear();
        typeText(w->编辑框1, QStringLiteral("日常 \n"));   // Enter presses no button
        QVERIFY(w->isVisible());
        QCOMPARE(f.desktop.messageTexts(), QStringList());
        // The range takes in every entry, so that the category alone can be the reason why nothing
        // is settled.
        w->日期框1->setValue(TempProgram::day(2009, 1, 1));
        w->日期框2->setValue(TempProgram::day(2009, 12, 31));
        w->按钮1->click();
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("结算完毕")});
    QCOMPARE(States(f),
             (QStringList{kNormal, kNormal, kBad, kNormal, kNormal, kNormal, QStringLiteral("其他"), kSettled}));
}

// The second entry's write fails: the first one, settled already, goes back to "正常" as well,
// on disk and in the list, and the message says so.
void TestSettlementAndFilter::aSettlementThatFailsPartwayChangesNothing() {
    LedgerWindowsFixture f(SettlementEntries(), {}, {kDaily});
    f.showCategory(kDaily);
    // Both taken before the fault is set, as the reference for the file and the list afterwards.
    const QList<QStringList> listed = f.rowsBelowHeader();
    const QStringList states = States(f);
    // Lets one write through and fails the next. The range holds two entries to settle, so "首日" is
    // written and "末日" fails, which leaves one change to be undone.
    f.program.store().FailWritesAfterForTests(1);
    WithSettlement([&](SettlementWindow *w) {
        w->日期框1->setValue(TempProgram::day(2009, 3, 2));
        w->日期框2->setValue(TempProgram::day(2009, 3, 4));
        w->按钮1->click();
        // A failed settlement keeps the window open with its values, unlike a successful one,
        // which closes it.
        QVERIFY(w->isVisible());
    });
    f.program.store().FailWritesAfterForTests(-1);
    QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("修改操作失败,记录没有发生变化")});
    QCOMPARE(States(f), states);
    QCOMPARE(f.rowsBelowHeader(), listed);
}

// The help button only shows a text: the window stays open, and no settlement message is added to
// it.
void TestSettlementAndFilter::settlementHelpText() {
    LedgerWindowsFixture f;
    WithSettlement([&](SettlementWindow *w) {
        w->按钮2->click();
        QVERIFY(w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(),
             QStringList{QStringLiteral("    结算是对以前数据的认可,当给记录标记上结算状态,\r\n"
                                        "就说明这些数据不存在错误以后查账也不用在核对这些数据,\r\n"
                                        "大大提高了工作效率\r\n"
                                        "结算只对状态为正常的账务有效,结算后状态为正常的均变为结算状态")});
    QCOMPARE(f.desktop.messageBoxes.first().flags, 0);
    QCOMPARE(f.desktop.messageBoxes.first().title, QString());
}

// The window does not load the saved filter. Values are written to the settings first, so that the
// empty boxes are proved not to come from an empty file.
void TestSettlementAndFilter::filterOpensEmpty() {
    LedgerWindowsFixture f;
    const QString path = f.program.path(QStringLiteral("/默认显示.ini"));
    QVERIFY(WriteIniItem(path, QStringLiteral("基本"), QStringLiteral("项目名称"), QStringLiteral("饭")));
    QVERIFY(WriteIniItem(path, QStringLiteral("基本"), QStringLiteral("记录状态"), kBad));
    WithFilter([&](LedgerFilterWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("默认显示管理"));
        QCOMPARE(w->编辑框1->text(), QString());
        for (QComboBox *combo : {w->组合框1, w->组合框2}) {
            // No item is chosen at all, which differs from index 0, the empty item of the list,
            // though both read as empty text.
            QCOMPARE(combo->currentIndex(), -1);
            QCOMPARE(combo->currentText(), QString());
            QVERIFY(combo->isEditable());
            QVERIFY(!combo->completer());
        }
        QCOMPARE(w->组合框1->count(), 4);
        QCOMPARE(w->组合框1->itemText(3), kBad);
        QCOMPARE(w->组合框2->itemText(1), kIn);
        QCOMPARE(w->标签6->text(), QStringLiteral("注意:当为空时表示不对该项进行过滤"));
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList());
}

// Entries 2 and 3 meet every condition. Each of the others fails exactly one: entries 1 and 4 the
// dates, 5 the state, 6 the nature, 7 the item and 8 the category.
void TestSettlementAndFilter::filterSavesTypedValuesAndRefreshes() {
    auto day = [](int d) { return TempProgram::day(2009, 3, d); };
    LedgerWindowsFixture f({Entry(kBasic, day(1), "饭", kOut, 1, "待定"), Entry(kBasic, day(2), "饭", kOut, 2, "待定"),
                            Entry(kBasic, day(4), "饭", kOut, 3, "待定"), Entry(kBasic, day(5), "饭", kOut, 4, "待定"),
                            Entry(kBasic, day(3), "饭", kOut, 5), Entry(kBasic, day(3), "饭", kIn, 6, "待定"),
                            Entry(kBasic, day(3), "饭菜", kOut, 7, "待定"),
                            Entry(kDaily, day(3), "饭", kOut, 8, "待定")},
                           {}, {kDaily});
    WithFilter([&](LedgerFilterWindow *w) {
        w->日期框1->setValue(day(2));
        w->日期框2->setValue(day(4));
        typeText(w->编辑框1, QStringLiteral("饭\n"));
        // "待定" is not one of the listed states. The box takes free text, and the filter compares
        // it with the records as typed.
        typeText(w->组合框1, QStringLiteral("待定\n"));
        w->组合框2->setCurrentIndex(2);
        QVERIFY(w->isVisible());   // Enter saved nothing
        // An editable QComboBox adds the typed text to its list on Enter by default; the count
        // must stay at 4.
        QCOMPARE(w->组合框1->count(), 4);
        w->按钮1->click();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("已成功保存默认过滤设置,并刷新显示")});
    QCOMPARE(f.ini(QStringLiteral("开始时间")), QStringLiteral("2009年3月2日"));
    QCOMPARE(f.ini(QStringLiteral("结束时间")), QStringLiteral("2009年3月4日"));
    QCOMPARE(f.ini(QStringLiteral("项目名称")), QStringLiteral("饭"));
    QCOMPARE(f.ini(QStringLiteral("记录状态")), QStringLiteral("待定"));
    QCOMPARE(f.ini(QStringLiteral("记录性质")), kOut);
    // Both end dates are included. "饭菜" is left out, so the item has to match as a whole and not
    // just at its start. Money out is 2 + 3 = 5.
    QCOMPARE(f.rowsBelowHeader(),
             (QList<QStringList>{Listed(2, QStringLiteral("2009年3月2日"), "饭", "2", kOut, "待定"),
                                 Listed(3, QStringLiteral("2009年3月4日"), "饭", "3", kOut, "待定"), kBlankRow,
                                 Totals("0", "5", "-5")}));
}

// Empty texts switch their conditions off, but the dates cannot be empty, so a save always limits
// the list to a range of days.
void TestSettlementAndFilter::filterSaveWithEmptyBoxes() {
    LedgerWindowsFixture f({Entry(kBasic, TempProgram::day(2009, 3, 5), "饭", kOut, 1),
                            Entry(kBasic, TempProgram::day(2009, 3, 6), "饭", kOut, 2)});
    WithFilter([&](LedgerFilterWindow *w) {
        // The other box stays at no choice, so the two ways of being empty are both covered and
        // must save the same empty text.
        w->组合框1->setCurrentIndex(0);   // the empty item
        w->按钮1->click();
    });
    // Both dates are always written (today, the pickers' start); the empty texts filter nothing.
    QCOMPARE(f.ini(QStringLiteral("开始时间")), QStringLiteral("2009年3月5日"));
    QCOMPARE(f.ini(QStringLiteral("结束时间")), QStringLiteral("2009年3月5日"));
    for (const char *key : {"项目名称", "记录状态", "记录性质"}) QCOMPARE(f.ini(QString::fromUtf8(key)), QString());
    // The entry of 6 March falls outside the one-day range; both items are called "饭", so it is
    // the single result that shows one was dropped.
    QCOMPARE(ListedItems(f), QStringList{"饭"});
}

// The settings file holds one key per line, so a break inside a value would cut it short. The
// breaks are removed and the parts joined: "早\r\n饭" is saved as "早饭".
void TestSettlementAndFilter::filterDropsLineBreaks() {
    LedgerWindowsFixture f;
    WithFilter([&](LedgerFilterWindow *w) {
        w->编辑框1->setText(QStringLiteral("早\r\n饭"));   // pasted text may hold a line break
        w->组合框2->setEditText(QStringLiteral("进\n账"));
        w->按钮1->click();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("已成功保存默认过滤设置,并刷新显示")});
    QCOMPARE(f.ini(QStringLiteral("项目名称")), QStringLiteral("早饭"));
    QCOMPARE(f.ini(QStringLiteral("记录性质")), kIn);
    QCOMPARE(f.ini(QStringLiteral("记录状态")), QString());
}

// A reset empties the five filter keys and nothing else, and it ignores what is typed in the
// window.
void TestSettlementAndFilter::filterResetClearsEveryKey() {
    LedgerWindowsFixture f({Entry(kBasic, TempProgram::day(2009, 3, 1), "饭", kOut, 1),
                            Entry(kBasic, TempProgram::day(2009, 3, 9), "车", kIn, 2, kBad),
                            Entry(kDaily, TempProgram::day(2009, 3, 9), "别类", kIn, 2)},
                           {}, {kDaily});
    const QString path = f.program.path(QStringLiteral("/默认显示.ini"));
    for (const char *key : {"开始时间", "结束时间"})
        QVERIFY(WriteIniItem(path, "基本", QString::fromUtf8(key), "2009年3月1日"));
    QVERIFY(WriteIniItem(path, "基本", "项目名称", "饭"));
    QVERIFY(WriteIniItem(path, "基本", "记录状态", kNormal));
    QVERIFY(WriteIniItem(path, "基本", "记录性质", kOut));
    // Another section of the same file, there to show that the reset does not rewrite the file as
    // a whole.
    QVERIFY(WriteIniItem(path, "备份", "路径", "/备份"));
    RefreshLedgerGrid();
    // The filter is in force before the reset: "车" fails on the date, item, state and nature.
    QCOMPARE(ListedItems(f), QStringList{"饭"});
    WithFilter([&](LedgerFilterWindow *w) {
        w->编辑框1->setText(QStringLiteral("不会保存"));
        w->按钮2->click();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("已成功恢复是默认设置-不对任何项做过滤")});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Looks at the raw text, since each key must still be there with nothing after the "=". Either
    // kind of line ending is accepted.
    for (const char *key : {"开始时间", "结束时间", "项目名称", "记录状态", "记录性质"})
        QVERIFY2(text.contains(QString::fromUtf8(key) + u'=' + u'\n') ||
                     text.contains(QString::fromUtf8(key) + u'=' + u'\r'),
                 key);
    QCOMPARE(ReadIniItem(path, "备份", "路径"), QStringLiteral("/备份"));
    // Both entries of kBasic are back. The third stays out because the category shown still
    // applies without a filter.
    QCOMPARE(ListedItems(f), (QStringList{"饭", "车"}));
}

void TestSettlementAndFilter::filterUnwritableSettingsFile() {
    LedgerWindowsFixture f({Entry(kBasic, TempProgram::day(2009, 3, 1), "饭", kOut, 1)});
    // A folder where the settings file should be: no write can succeed (whoever runs the test).
    QVERIFY(QDir(f.program.dir()).mkdir(QStringLiteral("默认显示.ini")));
    // A refresh would bring back the entry, the blank row and the totals, so a count still at 1
    // afterwards means that none ran.
    f.grid().setRowCount(1);   // shows whether a refresh ran
    // Saving and resetting both write the file and must fail in the same way: one message, the
    // window left open, the list untouched.
    for (const char *button : {"按钮1", "按钮2"}) {
        // Each round expects exactly one message, so the one from the round before must go.
        f.desktop.clearRecords();
        WithFilter([&](LedgerFilterWindow *w) {
            childNamed<QPushButton>(w, QString::fromUtf8(button))->click();
            QVERIFY(w->isVisible());
        });
        QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("保存设置失败")});
        QCOMPARE(f.grid().rowCount(), 1);
    }
}

QTEST_MAIN(TestSettlementAndFilter)
#include "tst_settlement_and_filter.moc"
