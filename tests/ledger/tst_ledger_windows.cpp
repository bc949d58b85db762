// LedgerAddWindow and LedgerEditWindow driven on the ledger page: the records written, the grid
// rows and totals shown, the messages, and the success pause that takes no input.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "LedgerWindowsFixture.h"
#include "app/CommitOnIdle.h"
#include "ledger/LedgerAddWindow.h"
#include "ledger/LedgerEditWindow.h"
#include "ui/DateBox.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// The two natures as the ledger stores them. The totals row adds up "进账" first and "出账" second,
// then gives the first less the second.
const QString kIn = QStringLiteral("进账");
const QString kOut = QStringLiteral("出账");

// Record 2 belongs to "日常", so the list of kBasic shows numbers 1 and 3 in grid rows 1 and 2.
// Tests rely on this gap to tell a grid row from a record number. The totals of that list are
// 1000, 20.5 and 979.5, without the 300 of record 2.
std::vector<Row> ThreeEntries() {
    return {Entry(kBasic, TempProgram::day(2009, 3, 1), QStringLiteral("工资"), kIn, 1000),
            Entry(QStringLiteral("日常"), TempProgram::day(2009, 3, 2), QStringLiteral("房租"), kOut, 300),
            Entry(kBasic, TempProgram::day(2009, 3, 3), QStringLiteral("饭"), kOut, 20.5)};
}

// Opens LedgerAddWindow from the toolbar and runs `act` on it; the window is closed afterwards
// by its close box unless `act` closed it.
void WithAddWindow(const std::function<void(LedgerAddWindow *)> &act) {
    // Toolbar button 0 opens the window. A failed QCOMPARE inside `act` returns from the lambda
    // only, so the checks that follow the window in a test still run.
    withModal<LedgerAddWindow>([] { OnLedgerToolbarClick(0); }, act);
}

// Double-clicks grid row `row` and runs `act` on the LedgerEditWindow that opens.
void WithEditWindow(LedgerWindowsFixture &f, int row, const std::function<void(LedgerEditWindow *)> &act) {
    // The double-click handler is given no position, so the cursor has to be on the entry
    // beforehand. Row 0 is the header, which makes row 1 the first entry listed.
    f.grid().setCursorCell(row, 0);
    withModal<LedgerEditWindow>(OnLedgerGridDoubleClick, act);
}

// A left click as the window system would deliver it, queued.
void PostClick(QWidget *target) {
    // The centre of the widget, so that the press and the release both land inside it whatever its
    // size.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    // postEvent takes ownership of the event, so it must come from `new`. Nothing reaches the
    // target until the event loop runs, which lets a test queue a click in the middle of a
    // handler.
    QCoreApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // A release reports the buttons still held after it, hence NoButton here where the press has
    // LeftButton.
    QCoreApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

}   // namespace

// Each slot is one test and builds its own fixture, so no records, settings or messages carry over
// between tests. A slot whose name ends in _data supplies the rows for the slot of the same name
// without that ending, which then runs once per row.
class TestLedgerWindows : public QObject {
    Q_OBJECT
private slots:
    void addOpensOnCategoryTodayAndItems();
    void addRefusesEmptyItemOrAmount_data();
    void addRefusesEmptyItemOrAmount();
    void addTwiceAddsTwoEntriesAboveTheBlankRow();
    void addKeysNeitherPressButtonsNorTypeLetters();
    void addRecordFailureWritesNothing();
    void addPauseTakesNoInput();
    void changesThatCannotBeSavedNeverLookSaved();
    void addedEntryOutsideFilterGoesAtClose();
    void addAfterGridSetUpRebuildsFixedRows();
    void editLoadsEntry();
    void editModifyRewritesRowAndTotals();
    void editStateButtonsWriteOnlyState_data();
    void editStateButtonsWriteOnlyState();
    void editDeleteRenumbersAndListsEverything();
    void editDeleteOfLastRecordKeepsShownValues();
    void editStaleNumberChangesNothing();
    void editCloseBoxChangesNothing();
};

// The item list is limited to the category shown: of the three items given, "车费" belongs to "日常"
// and is left out, which leaves two in their stored order.
void TestLedgerWindows::addOpensOnCategoryTodayAndItems() {
    LedgerWindowsFixture f(
        {}, {{Value(kBasic), Value("午饭")}, {Value("日常"), Value("车费")}, {Value(kBasic), Value("工资")}});
    WithAddWindow([&](LedgerAddWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("添加记录"));
        QCOMPARE(w->分类框->text(), kBasic);
        QVERIFY(w->分类框->isReadOnly());
        // The fixture's today is 5 March 2009; other tests count on the same date when they leave
        // the date box alone.
        QCOMPARE(w->日期框1->value(), TempProgram::day(2009, 3, 5));
        QCOMPARE(w->性质框->currentText(), kIn);
        QVERIFY(!w->性质框->isEditable());
        QCOMPARE(w->项目框->count(), 2);
        QCOMPARE(w->项目框->itemText(0), QStringLiteral("午饭"));
        QCOMPARE(w->项目框->itemText(1), QStringLiteral("工资"));
        QCOMPARE(w->项目框->currentText(), QString());   // no item chosen at opening
        // An editable QComboBox has a completer by default, which would extend typed text to a
        // listed item. Without one, the text saved is exactly what was typed.
        QVERIFY(!w->项目框->completer());
    });
}

// All three cases expect the same single message, so a window that tested only one of the two
// fields would fail on one of the first two rows.
void TestLedgerWindows::addRefusesEmptyItemOrAmount_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("amount");
    QTest::newRow("no item") << QString() << QStringLiteral("5");
    QTest::newRow("no amount") << QStringLiteral("午饭") << QString();
    QTest::newRow("neither") << QString() << QString();
}

void TestLedgerWindows::addRefusesEmptyItemOrAmount() {
    QFETCH(QString, item);
    QFETCH(QString, amount);
    LedgerWindowsFixture f(ThreeEntries());
    // Compared while the window is still open, so that the refresh at its close cannot hide a row
    // added by mistake.
    const QList<QStringList> before = f.rowsBelowHeader();
    WithAddWindow([&](LedgerAddWindow *w) {
        typeText(w->项目框, item);
        typeText(w->金额框, amount);
        w->按钮1->click();
        QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("项目和金额不能为空")});
        QCOMPARE(f.desktop.messageBoxes.first().flags, 0);
        QCOMPARE(f.desktop.messageBoxes.first().title, QString());
        QCOMPARE(f.rowsBelowHeader(), before);
    });
    QCOMPARE(f.program.records(QStringLiteral("账务")).size(), size_t(3));
}

// Follows two identical adds from the click through the grid to the file, then checks the list
// again after the close has refilled it.
void TestLedgerWindows::addTwiceAddsTwoEntriesAboveTheBlankRow() {
    LedgerWindowsFixture f(ThreeEntries(), {}, {QStringLiteral("日常")});
    // Only the shown category counts: record 2 with its 300 is in "日常" and is missing from these
    // totals.
    QCOMPARE(f.totalsRow(), Totals("1000", "20.5", "979.5"));
    WithAddWindow([&](LedgerAddWindow *w) {
        // Earlier than every entry in the file, yet the new rows go below the others: rows follow
        // file order, not the date.
        w->日期框1->setValue(TempProgram::day(2009, 2, 28));
        w->性质框->setCurrentIndex(1);
        typeText(w->项目框, QStringLiteral("奖金"));
        typeText(w->金额框, QStringLiteral("200.25"));
        typeText(w->备注框, QStringLiteral("一\n二"));
        w->按钮1->click();
        // Clicked again with nothing changed. Equal entries are allowed, so this writes a second
        // record instead of being refused as a duplicate.
        w->按钮1->click();
        // The window keeps its values and the label is clear again.
        QCOMPARE(w->项目框->currentText(), QStringLiteral("奖金"));
        QCOMPARE(w->金额框->text(), QStringLiteral("200.25"));
        QCOMPARE(w->标签6->text(), QString());
        // The new number is 4 although only two entries are listed, because numbers count the
        // records of the whole file and record 2 is in another category.
        const QStringList added =
            Listed(4, QStringLiteral("2009年2月28日"), QStringLiteral("奖金"), QStringLiteral("200.25"), kOut,
                   QStringLiteral("正常"), QStringLiteral("一\n二"));
        QStringList second = added;
        second[0] = QStringLiteral("5");
        // Money out is 20.5 + 200.25 + 200.25 = 421, and 1000 - 421 leaves 579. The blank row and
        // the totals stay last, below both new rows.
        QCOMPARE(f.rowsBelowHeader(),
                 (QList<QStringList>{Listed(1, QStringLiteral("2009年3月1日"), QStringLiteral("工资"), "1000", kIn),
                                     Listed(3, QStringLiteral("2009年3月3日"), QStringLiteral("饭"), "20.5", kOut),
                                     added, second, kBlankRow, Totals("1000", "421", "579")}));
        // The cursor follows the newest entry: the header is row 0, the old entries are rows 1 and
        // 2, and the two adds are rows 3 and 4.
        QCOMPARE(f.grid().cursorRow(), 4);
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList());
    // One pause of 500 for each successful add, and no message box: success is told by the label
    // alone.
    QCOMPARE(f.desktop.pauses, (QList<int>{500, 500}));
    const QList<QStringList> texts = f.program.texts(QStringLiteral("账务"));
    QCOMPARE(texts.size(), 5);
    // The field order of a stored record differs from the grid's columns: category, date, item,
    // nature, amount, note, state. The state is therefore field 6, which other tests read by that
    // index.
    const QStringList stored = {kBasic,   QStringLiteral("2009年2月28日"), QStringLiteral("奖金"), kOut,
                                "200.25", QStringLiteral("一\n二"),        QStringLiteral("正常")};
    QCOMPARE(texts.at(3), stored);
    QCOMPARE(texts.at(4), stored);
    // The close refresh lists the category in file order.
    QCOMPARE(f.rowsBelowHeader().size(), 6);
    QCOMPARE(f.rowsBelowHeader().at(2).at(0), QStringLiteral("4"));
    QCOMPARE(f.totalsRow(), Totals("1000", "421", "579"));
}

// When the second Enter is typed both the item and the amount are filled in, so an Enter that
// pressed the add button would leave a record behind, and one pressed too early would leave a
// message. The checks after the window rule out both.
void TestLedgerWindows::addKeysNeitherPressButtonsNorTypeLetters() {
    LedgerWindowsFixture f;
    WithAddWindow([&](LedgerAddWindow *w) {
        // The letters are dropped, and so is the second point: 1, 2, ".", 5 and 3 remain, giving
        // 12.53.
        typeText(w->金额框, QStringLiteral("1a2.5b.3"));
        QCOMPARE(w->金额框->text(), QStringLiteral("12.53"));
        typeText(w->项目框, QStringLiteral("午饭\n"));
        typeText(w->金额框, QStringLiteral("\n"));
        QCOMPARE(w->项目框->currentText(), QStringLiteral("午饭"));
        QCOMPARE(w->项目框->count(), 0);   // Enter inserts nothing into the list
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList());
    QCOMPARE(f.program.records(QStringLiteral("账务")).size(), size_t(0));
}

// Both fields are valid, so the add gets past the check for empty input and fails only at the
// record itself.
void TestLedgerWindows::addRecordFailureWritesNothing() {
    LedgerWindowsFixture f(ThreeEntries());
    const QList<QStringList> before = f.rowsBelowHeader();
    WithAddWindow([&](LedgerAddWindow *w) {
        typeText(w->项目框, QStringLiteral("午饭"));
        typeText(w->金额框, QStringLiteral("12"));
        // Closed only now, after the window has opened and the list was filled, so that the click
        // is the first step to meet the missing file.
        f.program.store().CloseAllRecordFiles();   // the ledger file is gone (a restore failed)
        w->按钮1->click();
        QCOMPARE(f.desktop.messageTexts(), QStringList{QStringLiteral("添加记录出错!")});
        QCOMPARE(f.rowsBelowHeader(), before);
        QVERIFY(w->isVisible());
    });
    // The pause belongs to success only; a failed add goes straight from the message back to the
    // window.
    QCOMPARE(f.desktop.pauses, QList<int>());
    QCOMPARE(f.program.records(QStringLiteral("账务")).size(), size_t(3));
}

// Every commit fails (as on a failing disk): three adds and a settle each show the failure
// instead of "操作已成功", the list shows what the file holds, and the program goes on.
void TestLedgerWindows::changesThatCannotBeSavedNeverLookSaved() {
    LedgerWindowsFixture f(ThreeEntries());
    const QList<QStringList> before = f.rowsBelowHeader();
    // Set after the fixture has written its own entries, which would otherwise fail too.
    f.program.store().FailWritesAfterForTests(0, RecordEngine::WriteFault::Commit);
    WithAddWindow([&](LedgerAddWindow *w) {
        for (const char *amount : {"12", "13", "14"}) {
            typeText(w->项目框, QStringLiteral("午饭"));
            // The window keeps its values after an add, so the old amount is cleared lest the next
            // one be typed onto it.
            w->金额框->clear();
            typeText(w->金额框, QString::fromLatin1(amount));
            w->按钮1->click();
        }
        // Checked before the close refresh: a row added to the grid ahead of the failed commit
        // would still be visible here.
        QCOMPARE(f.rowsBelowHeader(), before);
        QVERIFY(w->标签6->text() != QStringLiteral("操作已成功"));
    });
    WithEditWindow(f, 1, [&](LedgerEditWindow *w) { w->按钮4->click(); });
    // Four messages for three adds and one settle. Each failure is reported by itself, and an
    // earlier one does not stop later tries from being made.
    QCOMPARE(f.desktop.messageTexts(), QStringList(4, kCommitFailedMessage));
    QCOMPARE(f.desktop.pauses, QList<int>());
    QCOMPARE(f.rowsBelowHeader(), before);
    // A negative count ends the fault before the file is read for the last checks.
    f.program.store().FailWritesAfterForTests(-1);
    QCOMPARE(f.program.texts(QStringLiteral("账务")).size(), 3);
    // Field 6 is the state: the failed settle has left record 1 at "正常".
    QCOMPARE(f.program.texts(QStringLiteral("账务")).at(0).at(6), QStringLiteral("正常"));
}

// The hook runs inside click(), after the add has succeeded and before the controls are enabled
// again. The checks in it therefore see the window as it is during the pause, and those after
// click() see it once the pause is over.
void TestLedgerWindows::addPauseTakesNoInput() {
    LedgerWindowsFixture f;
    bool checked = false;
    WithAddWindow([&](LedgerAddWindow *w) {
        f.desktop.onPause = [&](int) {
            QCOMPARE(w->标签6->text(), QStringLiteral("操作已成功"));
            // The list type is spelled out because the controls are pointers to different classes,
            // from which no common element type can be deduced.
            for (QWidget *control : std::initializer_list<QWidget *>{w->按钮1, w->按钮2, w->按钮3, w->金额框, w->项目框,
                                                                     w->备注框, w->日期框1, w->性质框})
                QVERIFY(!control->isEnabled());
            QVERIFY(!w->close());   // the close box is ignored
            QVERIFY(w->isVisible());
            // Only queued here. It must be discarded by the time the controls are enabled again,
            // or it would add the entry a second time.
            PostClick(w->按钮1);   // a click that arrives during the pause
            checked = true;
        };
        typeText(w->项目框, QStringLiteral("午饭"));
        typeText(w->金额框, QStringLiteral("12"));
        // Disabling a control takes the focus from it, so the window has to put the focus back
        // after the pause. Setting it here gives a known place for it to return to.
        w->金额框->setFocus();
        QCOMPARE(w->focusWidget(), w->金额框);
        w->按钮1->click();
        // The hook holds a reference to `w`, which ends with this lambda, so it must not stay
        // installed.
        f.desktop.onPause = nullptr;
        QVERIFY(w->按钮1->isEnabled());
        QVERIFY(w->金额框->isEnabled());
        QCOMPARE(w->focusWidget(), w->金额框);   // the next amount can be typed at once
        // Runs the event loop so that a surviving click would take effect before the records are
        // counted.
        QTest::qWait(50);                        // anything still queued would act now
    });
    // Without this the test would pass with none of the pause checks run, should the hook never be
    // called.
    QVERIFY(checked);
    QCOMPARE(f.program.records(QStringLiteral("账务")).size(), size_t(1));
}

// An add shows its row whatever the saved filter says, so the user sees the entry just made. The
// filter applies again at the close refresh, which drops the row from the list though the record
// stays in the file.
void TestLedgerWindows::addedEntryOutsideFilterGoesAtClose() {
    LedgerWindowsFixture f(ThreeEntries());
    QVERIFY(WriteIniItem(f.program.path(QStringLiteral("/默认显示.ini")), QStringLiteral("基本"),
                         QStringLiteral("项目名称"), QStringLiteral("工资")));
    // The filter takes effect only when the list is filled, so it is refreshed by hand. Three rows
    // are then left: "工资", the blank row and the totals.
    RefreshLedgerGrid();
    QCOMPARE(f.rowsBelowHeader().size(), 3);
    WithAddWindow([&](LedgerAddWindow *w) {
        typeText(w->项目框, QStringLiteral("奖金"));
        typeText(w->金额框, QStringLiteral("7"));
        w->按钮1->click();
        QCOMPARE(f.rowsBelowHeader().size(), 4);
        QCOMPARE(f.rowsBelowHeader().at(1).at(2), QStringLiteral("奖金"));
        // The nature was left at its opening value "进账", so the 7 counts as money in: 1000 + 7 =
        // 1007.
        QCOMPARE(f.totalsRow(), Totals("1007", "0", "1007"));
    });
    QCOMPARE(f.rowsBelowHeader(),
             (QList<QStringList>{Listed(1, QStringLiteral("2009年3月1日"), QStringLiteral("工资"), "1000", kIn),
                                 kBlankRow, Totals("1000", "0", "1000")}));
}

// The list has lost its blank row and its totals along with the entries, so the first add has
// nothing to insert above and must rebuild the fixed rows itself.
void TestLedgerWindows::addAfterGridSetUpRebuildsFixedRows() {
    LedgerWindowsFixture f(ThreeEntries());
    SetUpGrids();   // as a resize does: only the header row is left
    QCOMPARE(f.grid().rowCount(), 1);
    WithAddWindow([&](LedgerAddWindow *w) {
        typeText(w->项目框, QStringLiteral("奖金"));
        typeText(w->金额框, QStringLiteral("7"));
        w->按钮1->click();
        QCOMPARE(f.grid().cellText(0, 0), QStringLiteral("记录ID"));
        // The totals cover the one row listed, not the 1000 and 20.5 still in the file. The number
        // is 4 all the same, as it comes from the file.
        QCOMPARE(f.rowsBelowHeader(),
                 (QList<QStringList>{Listed(4, QStringLiteral("2009年3月5日"), QStringLiteral("奖金"), "7", kIn),
                                     kBlankRow, Totals("7", "0", "7")}));
        // A second add counts its row onto totals that now cover the rows above it, not the
        // totals of the list the set-up cut.
        w->按钮1->click();
        QCOMPARE(f.totalsRow(), Totals("14", "0", "14"));
    });
    // Records 1, 3, 4 and 5 plus the blank row and the totals.
    QCOMPARE(f.rowsBelowHeader().size(), 6);   // the close refresh lists the category again
}

// Loads values at the edges: a date in 1650, a nature that is neither of the two known ones, a
// negative amount, and a note of two lines whose line break must survive.
void TestLedgerWindows::editLoadsEntry() {
    LedgerWindowsFixture f({Entry(kBasic, TempProgram::day(1650, 7, 9), QStringLiteral("旧账"), QStringLiteral("其他"),
                                  -1500.5, QStringLiteral("坏账"), QStringLiteral("第一行\n第二行"))});
    WithEditWindow(f, 1, [&](LedgerEditWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("记录管理"));
        QCOMPARE(w->ID框->text(), QStringLiteral("1"));
        QCOMPARE(w->分类框->text(), kBasic);
        QCOMPARE(w->日期框1->value(), TempProgram::day(1650, 7, 9));
        QCOMPARE(w->性质框->currentText(), kOut);   // any nature but "进账" shows as "出账"
        QCOMPARE(w->项目框->currentText(), QStringLiteral("旧账"));
        QCOMPARE(w->项目框->count(), 0);
        QCOMPARE(w->金额框->text(), QStringLiteral("-1500.5"));
        QCOMPARE(w->备注框->toPlainText(), QStringLiteral("第一行\n第二行"));
        // Filling the controls is not a change, so the flag stays at 0 until something is written.
        QCOMPARE(LedgerChangedFlag(), 0);
    });
}

// Follows a modification through its three stages: the row rewritten in place during the pause,
// the record in the file, and the list refilled at the close.
void TestLedgerWindows::editModifyRewritesRowAndTotals() {
    LedgerWindowsFixture f(
        {Entry(kBasic, TempProgram::day(2009, 3, 1), QStringLiteral("饭"), kOut, 10, QStringLiteral("坏账")),
         Entry(kBasic, TempProgram::day(2009, 3, 2), QStringLiteral("车"), kOut, 5)});
    // No refresh follows, and both entries are money out anyway. The filter starts to matter only
    // when record 1 becomes money in.
    QVERIFY(WriteIniItem(f.program.path(QStringLiteral("/默认显示.ini")), QStringLiteral("基本"),
                         QStringLiteral("记录性质"), kOut));
    WithEditWindow(f, 1, [&](LedgerEditWindow *w) {
        f.desktop.onPause = [&](int) {
            // The row stays in place during the pause although its new nature no longer passes the
            // filter. The totals are already recounted: money out falls from 15 to 5, and the
            // amount now 0 adds nothing to money in.
            QCOMPARE(f.rowsBelowHeader(),
                     (QList<QStringList>{Listed(1, QStringLiteral("2009年3月4日"), QStringLiteral("早饭"), "0", kIn,
                                                QStringLiteral("坏账"), QStringLiteral("改")),
                                         Listed(2, QStringLiteral("2009年3月2日"), QStringLiteral("车"), "5", kOut),
                                         kBlankRow, Totals("0", "5", "-5")}));
            QCOMPARE(LedgerChangedFlag(), 1);
        };
        w->日期框1->setValue(TempProgram::day(2009, 3, 4));
        w->性质框->setCurrentIndex(0);
        w->项目框->setEditText(QStringLiteral("早饭"));
        w->金额框->clear();   // "修改" tests no field: an empty amount is 0
        w->备注框->setPlainText(QStringLiteral("改"));
        w->按钮1->click();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.desktop.pauses, QList<int>{500});
    // The state is still "坏账": modifying writes the fields of the window and leaves the state to
    // its own buttons.
    QCOMPARE(f.program.texts(QStringLiteral("账务")).at(0),
             (QStringList{kBasic, QStringLiteral("2009年3月4日"), QStringLiteral("早饭"), kIn, "0",
                          QStringLiteral("改"), QStringLiteral("坏账")}));
    // The close refills with the saved filter (money out only) and keeps the cursor row.
    QCOMPARE(f.rowsBelowHeader(),
             (QList<QStringList>{Listed(2, QStringLiteral("2009年3月2日"), QStringLiteral("车"), "5", kOut), kBlankRow,
                                 Totals("0", "5", "-5")}));
    // The cursor keeps its row, not its entry: row 1 now holds record 2, since record 1 was
    // filtered out.
    QCOMPARE(f.grid().cursorRow(), 1);
}

// The button column holds object names, which childNamed looks up. The last row starts from "坏账",
// because pressing "正常" on a normal entry would show no difference.
void TestLedgerWindows::editStateButtonsWriteOnlyState_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("坏账") << QStringLiteral("按钮3") << QStringLiteral("正常") << QStringLiteral("坏账");
    QTest::newRow("结算") << QStringLiteral("按钮4") << QStringLiteral("正常") << QStringLiteral("结算");
    QTest::newRow("正常") << QStringLiteral("按钮5") << QStringLiteral("坏账") << QStringLiteral("正常");
}

void TestLedgerWindows::editStateButtonsWriteOnlyState() {
    QFETCH(QString, button);
    QFETCH(QString, before);
    QFETCH(QString, after);
    LedgerWindowsFixture f({Entry(kBasic, TempProgram::day(2009, 3, 1), QStringLiteral("饭"), kOut, 10, before),
                            Entry(kBasic, TempProgram::day(2009, 3, 2), QStringLiteral("工资"), kIn, 50)});
    WithEditWindow(f, 1, [&](LedgerEditWindow *w) {
        f.desktop.onPause = [&](int) {
            QCOMPARE(f.rowsBelowHeader().at(0),
                     Listed(1, QStringLiteral("2009年3月1日"), QStringLiteral("饭"), "10", kOut, after));
            // The state has no part in the totals: a bad or settled entry still counts its full
            // 10, so 50 - 10 = 40 in all three cases.
            QCOMPARE(f.totalsRow(), Totals("50", "10", "40"));
        };
        w->金额框->setText(QStringLiteral("999"));   // edited values are not written
        w->项目框->setEditText(QStringLiteral("别的"));
        childNamed<QPushButton>(w, button)->click();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.desktop.messageTexts(), QStringList());
    // The amount 10 and the item "饭" are the stored values, not the 999 and "别的" left in the
    // controls.
    QCOMPARE(f.program.texts(QStringLiteral("账务")).at(0),
             (QStringList{kBasic, QStringLiteral("2009年3月1日"), QStringLiteral("饭"), kOut, "10", QString(), after}));
    QCOMPARE(f.rowsBelowHeader().at(0).at(6), after);
}

// Deleting closes the gap in the numbers: with record 3 gone, record 4 becomes number 3. The
// window, the file and the list must all agree on the new number.
void TestLedgerWindows::editDeleteRenumbersAndListsEverything() {
    std::vector<Row> entries = ThreeEntries();
    entries.push_back(Entry(kBasic, TempProgram::day(2009, 3, 4), QStringLiteral("水电"), kOut, 60));
    LedgerWindowsFixture f(entries, {}, {QStringLiteral("日常")});
    QVERIFY(WriteIniItem(f.program.path(QStringLiteral("/默认显示.ini")), QStringLiteral("基本"),
                         QStringLiteral("记录性质"), kOut));
    RefreshLedgerGrid();
    // Under the filter the first row is record 3, so grid row 1 and the record number differ;
    // deleting by row would remove the wrong entry.
    QCOMPARE(f.rowsBelowHeader().at(0).at(0), QStringLiteral("3"));
    bool paused = false;
    WithEditWindow(f, 1, [&](LedgerEditWindow *w) {
        f.desktop.onPause = [&](int) {
            // The window shows the entry that now carries number 3.
            QCOMPARE(w->ID框->text(), QStringLiteral("3"));
            QCOMPARE(w->项目框->currentText(), QStringLiteral("水电"));
            QCOMPARE(w->金额框->text(), QStringLiteral("60"));
            paused = true;
        };
        w->按钮2->click();
        QVERIFY(!w->isVisible());
    });
    QVERIFY(paused);
    // Neither a question before the deletion nor a message after it.
    QCOMPARE(f.desktop.messageTexts(), QStringList());
    const QList<QStringList> texts = f.program.texts(QStringLiteral("账务"));
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.at(2).at(2), QStringLiteral("水电"));
    // Every entry of the file, every category, no saved filter; the close does not refill.
    QCOMPARE(f.rowsBelowHeader(),
             (QList<QStringList>{Listed(1, QStringLiteral("2009年3月1日"), QStringLiteral("工资"), "1000", kIn),
                                 Listed(2, QStringLiteral("2009年3月2日"), QStringLiteral("房租"), "300", kOut),
                                 Listed(3, QStringLiteral("2009年3月4日"), QStringLiteral("水电"), "60", kOut),
                                 kBlankRow, Totals("1000", "360", "640")}));
    // The cursor moves from row 1 to row 3. In the unfiltered list the row equals the record
    // number, so this is the entry the window showed last.
    QCOMPARE(f.grid().cursorRow(), 3);
    QCOMPARE(LedgerChangedFlag(), 0);
}

// No record moves up to number 3 when the last one goes, so there is nothing to load and the old
// values stay through the pause.
void TestLedgerWindows::editDeleteOfLastRecordKeepsShownValues() {
    LedgerWindowsFixture f(ThreeEntries());
    WithEditWindow(f, 2, [&](LedgerEditWindow *w) {
        f.desktop.onPause = [&](int) {
            QCOMPARE(w->ID框->text(), QStringLiteral("3"));
            QCOMPARE(w->项目框->currentText(), QStringLiteral("饭"));
        };
        w->按钮2->click();
    });
    QCOMPARE(f.program.records(QStringLiteral("账务")).size(), size_t(2));
    // Two entries, the blank row and the totals. The entry in "日常" is among them; kBasic alone
    // would give three rows.
    QCOMPARE(f.rowsBelowHeader().size(), 4);
}

// The window holds only a record number, which can outlive its record. Each button must notice
// that number 3 no longer exists and must not write to the one record that is left.
void TestLedgerWindows::editStaleNumberChangesNothing() {
    LedgerWindowsFixture f(ThreeEntries());
    const QList<QStringList> before = f.rowsBelowHeader();
    WithEditWindow(f, 2, [&](LedgerEditWindow *w) {
        QCOMPARE(w->ID框->text(), QStringLiteral("3"));
        // The file changes under the window (a restore): record 3 is gone.
        f.program.fill(QStringLiteral("账务"),
                       {Entry(kBasic, TempProgram::day(2009, 1, 1), QStringLiteral("留"), kIn, 1)});
        // A failure leaves the window open, which is what lets one window take all the buttons in
        // turn.
        for (QPushButton *button : {w->按钮1, w->按钮3, w->按钮4, w->按钮5}) {
            button->click();
            QCOMPARE(f.desktop.lastMessage(), QStringLiteral("修改操作失败,记录没有发生变化"));
            QVERIFY(w->isVisible());
        }
        w->按钮2->click();
        QCOMPARE(f.desktop.lastMessage(), QStringLiteral("记录不存在"));
        QVERIFY(w->isVisible());
        // Four refused changes and one refused deletion, each with one message.
        QCOMPARE(f.desktop.messageBoxes.size(), 5);
        QCOMPARE(LedgerChangedFlag(), 0);
    });
    QCOMPARE(f.desktop.pauses, QList<int>());
    QCOMPARE(f.program.texts(QStringLiteral("账务")),
             (QList<QStringList>{{kBasic, QStringLiteral("2009年1月1日"), QStringLiteral("留"), kIn, "1", QString(),
                                  QStringLiteral("正常")}}));
    // The grid still shows the old entries although the file now holds another one, which proves
    // that no refresh ran.
    QCOMPARE(f.rowsBelowHeader(), before);
}

// The amount is edited first, so that a close which saved the controls would show up in both the
// file and the list.
void TestLedgerWindows::editCloseBoxChangesNothing() {
    LedgerWindowsFixture f(ThreeEntries());
    const QList<QStringList> before = f.rowsBelowHeader();
    const QList<QStringList> stored = f.program.texts(QStringLiteral("账务"));
    WithEditWindow(f, 1, [&](LedgerEditWindow *w) {
        w->金额框->setText(QStringLiteral("5"));
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.rowsBelowHeader(), before);
    QCOMPARE(f.program.texts(QStringLiteral("账务")), stored);
}

QTEST_MAIN(TestLedgerWindows)
#include "tst_ledger_windows.moc"
