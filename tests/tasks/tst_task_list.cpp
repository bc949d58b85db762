// The task list on page " 提醒 ": the rows, order, red rows and texts of the four tabs, the list
// following the user's choice of tab, and the remaining-time column.
#include "TaskPageFixture.h"
#include "tasks/TaskList.h"

using namespace lhj;
using namespace lhj::test;

namespace {

const QString kOpen = TaskState::Unfinished;
const QString kDone = TaskState::Finished;

// Seven tasks around the clock (5 March 2009 10:30), none due at this very second.
std::vector<Row> SevenTasks() {
    // The listed ID is the task's place in this table, counted from 1, so moving or inserting a
    // row changes the IDs expected below.
    return {Task(TempProgram::day(2009, 3, 5, 8), "A 今早"),          Task(TempProgram::day(2009, 3, 5, 18), "B 今晚"),
            Task(TempProgram::day(2009, 3, 5, 9), "C 已做", kDone),   Task(TempProgram::day(2009, 3, 7), "D 后天"),
            Task(TempProgram::day(2009, 3, 10, 12), "E 下周", kDone), Task(TempProgram::day(2009, 3, 1), "F 上周"),
            Task(TempProgram::day(2009, 2, 1), "G 上月", kDone)};
}

// One expected grid row, its cells in the order of the header: ID, title, due time, remaining
// time, state.
QStringList Listed(const char *id, const char *title, const char *due, const char *remaining, const QString &state) {
    return {QString::fromUtf8(id), QString::fromUtf8(title), QString::fromUtf8(due), QString::fromUtf8(remaining),
            state};
}

const QString kOverdue = QStringLiteral("过期");
// Due 8:00 against a clock of 10:30 is 2 hours 30 minutes ago. The minus sign stands before the
// days even when they are 0.
const QStringList A = Listed("1", "A 今早", "2009年3月5日8时0分0秒", "-0天2时30分", kOpen);
// The same task with another state text: tab 0 shows the stored state, while tabs 1 and 3 show an
// unfinished task whose time has passed as overdue.
const QStringList AOverdue = Listed("1", "A 今早", "2009年3月5日8时0分0秒", "-0天2时30分", kOverdue);
const QStringList B = Listed("2", "B 今晚", "2009年3月5日18时0分0秒", "0天7时30分", kOpen);
// A finished task shows the stopped text instead of a time, whether it was due before the clock,
// as here, or after it, as E is.
const QStringList C = Listed("3", "C 已做", "2009年3月5日9时0分0秒", "停止计时", kDone);
// Due at midnight, so the due text has no time part. From 5 March 10:30 to 7 March 0:00 is 1 day,
// 13 hours and 30 minutes.
const QStringList D = Listed("4", "D 后天", "2009年3月7日", "1天13时30分", kOpen);
const QStringList E = Listed("5", "E 下周", "2009年3月10日12时0分0秒", "停止计时", kDone);
const QStringList FOverdue = Listed("6", "F 上周", "2009年3月1日", "-4天10时30分", kOverdue);
const QStringList G = Listed("7", "G 上月", "2009年2月1日", "停止计时", kDone);

}   // namespace

// Every data row and test builds its own TaskPage, so no list or reminder carries over from one to
// the next.
class TestTaskList : public QObject {
    Q_OBJECT
private slots:
    void tabsListTheirTwoPasses_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QStringList>("ids");   // "*": a red row
        // The first pass lists today's unfinished tasks in red, the second today's finished ones.
        // A is red here although its time has passed.
        QTest::newRow(" 今日任务 ") << 0 << QList<QStringList>{A, B, C} << QStringList{"1*", "2*", "3"};
        // Overdue tasks come first and in red, then those still ahead. Each pass keeps file order,
        // which puts F (6) before B (2).
        QTest::newRow(" 未完成任务 ") << 1 << QList<QStringList>{AOverdue, FOverdue, B, D}
                                      << QStringList{"1*", "6*", "2", "4"};
        // Finished tasks due later than the clock come first and in red, then those whose due time
        // has passed.
        QTest::newRow(" 已完成任务 ") << 2 << QList<QStringList>{E, C, G} << QStringList{"5*", "3", "7"};
        // Unfinished overdue tasks, then finished ones with a past due time; no row is red on this
        // tab.
        QTest::newRow("  过期任务  ") << 3 << QList<QStringList>{AOverdue, FOverdue, C, G}
                                      << QStringList{"1", "6", "3", "7"};
    }
    // The creation fills the first tab; the user's click on a tab lists that one.
    void tabsListTheirTwoPasses() {
        QFETCH(int, tab);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, ids);
        TaskPage page(SevenTasks());
        page.buildOnTaskPage();
        if (tab != 0) ClickTab(page.tabs(), tab);
        QCOMPARE(page.tabs().currentIndex(), tab);
        QCOMPARE(page.rows(Page::Tasks).first(), QStringList({"任务ID", "任务标题", "到期时间", "剩余时间", "状态"}));
        QCOMPARE(page.listed(), rows);
        QCOMPARE(page.listedIds(), ids);
        // Red is the whole row's background; the other rows stay white.
        for (int r = 1; r < page.grid().rowCount(); ++r)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(page.grid().cellColor(r, c), ids[r - 1].endsWith('*') ? 255u : 0xFFFFFFu);
        // None of the seven is due at 10:30:00 exactly, so neither filling the list nor changing
        // tabs may raise a reminder.
        QVERIFY(page.reminders.isEmpty());
    }

    void listFollowsTheTabsBackAndForth() {
        TaskPage page(SevenTasks());
        page.buildOnTaskPage();
        ClickTab(page.tabs(), 2);
        ClickTab(page.tabs(), 0);
        // Coming back to the first tab must replace the rows of tab 2, not add to them.
        QCOMPARE(page.listed(), (QList<QStringList>{A, B, C}));
        // An empty file lists the header row only.
        page.program.fill(TaskRecord::Alias, {});
        ClickTab(page.tabs(), 3);
        QCOMPARE(page.grid().rowCount(), 1);
    }

    void remainingTime_data() {
        QTest::addColumn<int>("seconds");   // due time minus now
        QTest::addColumn<QString>("text");
        // Seconds are dropped, not rounded, and the sign comes from the whole difference: 30
        // seconds ago is still minus zero.
        QTest::newRow("due now") << 0 << "0天0时0分";
        QTest::newRow("in 30 s") << 30 << "0天0时0分";
        QTest::newRow("30 s ago") << -30 << "-0天0时0分";
        QTest::newRow("in 59 s") << 59 << "0天0时0分";
        QTest::newRow("in 60 s") << 60 << "0天0时1分";
        QTest::newRow("in 24 h") << 86400 << "1天0时0分";
        // 1563 minutes are 1440 + 120 + 3, hence 1 day, 2 hours, 3 minutes.
        QTest::newRow("in 1563 min") << 1563 * 60 << "1天2时3分";
        QTest::newRow("25 h 1 min ago") << -(25 * 3600 + 60) << "-1天1时1分";
        // 3599 seconds hold 59 whole minutes; rounding would have made it an hour.
        QTest::newRow("59 min 59 s ago") << -3599 << "-0天0时59分";
        // Days are the largest unit, so 400 of them are not turned into months or years.
        QTest::newRow("in 400 days") << 400 * 86400 + 3600 << "400天1时0分";
    }
    void remainingTime() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        // Both times are passed in, so this test needs neither a page nor the test clock.
        QCOMPARE(FormatRemainingTime(SecondsFromNow(seconds), Now()), text);
    }
};

QTEST_MAIN(TestTaskList)
#include "tst_task_list.moc"
