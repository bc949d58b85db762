// TaskAddWindow and TaskEditWindow driven from the task page: 添加任务 clicked by the mouse, the
// records written, the refilled list, the messages, a stale edit window and an unreadable time.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "TaskPageFixture.h"
#include "tasks/TaskAddWindow.h"
#include "tasks/TaskEditWindow.h"
#include "tasks/TaskList.h"
#include "ui/DateBox.h"

using namespace lhj;
using namespace lhj::test;

namespace {

const QString kOk = QStringLiteral("操作已成功");

// Task takes the due time first, then title, state and content, with an optional start time last.
// Task 二 gives its start as 2009-3-5 8:05:00 because the edit tests check that it is loaded and
// written back. All three are unfinished and not yet due, so the unfinished list shows them as
// numbers 1 to 3 in this order.
std::vector<Row> ThreeTasks() {
    return {Task(TempProgram::day(2009, 3, 6, 9), "一", TaskState::Unfinished, "内容一"),
            Task(TempProgram::day(2009, 3, 7, 8, 5), "二", TaskState::Unfinished, "内容二",
                 TempProgram::day(2009, 3, 5, 8, 5, 0)),
            Task(TempProgram::day(2009, 3, 8), "三", TaskState::Unfinished, "内容三")};
}

// Double-clicks the listed row `row` of the task page and runs `act` on the edit window.
void WithEditWindow(TaskPage &page, int row, const std::function<void(TaskEditWindow *)> &act) {
    // The grid's heading is row 0, so row 2 is the second task, which listed() holds at index 1. A
    // QVERIFY or QCOMPARE that fails inside `act` returns from the lambda alone: the failure is
    // recorded, but the calling test runs on.
    withModal<TaskEditWindow>([&] { doubleClickGridCell(&page.grid(), row, 1); }, act);
}

// How many windows of type T opened (and were closed at once) while `action` ran.
template <class T>
int WindowsOpenedBy(const std::function<void()> &action) {
    int opened = 0;
    QTimer poll;
    poll.setInterval(5);
    // A modal window can hold `action()` in its own event loop, so the closing is done from a
    // timer, which keeps firing there. The lambda captures locals by reference; `poll` dies with
    // this function, and the connection with it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (T *w = topLevel<T>()) {
            ++opened;
            w->close();
        }
    });
    poll.start();
    action();
    // A window opened without blocking, or from a queued event, is seen only once events run
    // again. These 30 ms give the 5 ms timer several ticks to find it before a count of 0 is
    // returned.
    QTest::qWait(30);
    return opened;
}

}   // namespace

// Each test builds its own TaskPage, so records and messages do not carry over. The tests compare
// the messages for the path a button took, the records for what reached the file, and the list for
// the refill. A method ending in _data supplies the rows of the test it is named after, which runs
// once per row.
class TestTaskWindows : public QObject {
    Q_OBJECT
private slots:
    // The button lies where the side panel covers page 0: a mouse click at its centre reaches it.
    void addTaskButtonTakesTheMouse() {
        TaskPage page;
        page.buildOnTaskPage();
        QWidget *button = page.page(Page::Tasks).button;
        QVERIFY(button->isVisible());
        // childAt and the click below both take window coordinates, so the button's centre is
        // translated first.
        const QPoint centre = button->mapTo(page.window.get(), button->rect().center());
        // childAt returns the topmost visible child at the point; a panel stacked over the button
        // would be returned instead.
        QCOMPARE(page.window->childAt(centre), button);
        // The click goes to the window's handle, so Qt picks the receiving widget by position.
        // Sent to the button directly, it would arrive even if something covered the button.
        withModal<TaskAddWindow>([&] { QTest::mouseClick(page.window->windowHandle(), Qt::LeftButton, {}, centre); },
                                 [](TaskAddWindow *w) { QCOMPARE(w->windowTitle(), QStringLiteral("任务管理")); });
        // It belongs to page 0 only.
        page.window->ShowPage(Page::Ledger);
        QVERIFY(!button->isVisible());
        page.window->ShowPage(Page::Tasks);
        QVERIFY(button->isVisible());
    }

    void addStoresTheTaskAndRefills() {
        TaskPage page(ThreeTasks());
        page.buildOnTaskPage();
        ClickTab(page.tabs(), 1);
        withModal<TaskAddWindow>(OnMainAddTaskClick, [&](TaskAddWindow *w) {
            QCOMPARE(w->size(), QSize(396, 256));
            // Both dates start on today, every time box on "0", none of them can be typed into.
            QCOMPARE(w->日期框1->value(), TempProgram::day(2009, 3, 5));
            QCOMPARE(w->日期框2->value(), TempProgram::day(2009, 3, 5));
            for (QComboBox *box : {w->组合框1, w->组合框2, w->组合框3, w->组合框4, w->组合框5, w->组合框6}) {
                QCOMPARE(box->currentText(), QStringLiteral("0"));
                QVERIFY(!box->isEditable());
            }
            // Hours run from 0 to 23, seconds from 0 to 59.
            QCOMPARE(w->组合框1->count(), 24);
            QCOMPARE(w->组合框6->count(), 60);
            // Boxes 1 to 3 are hour, minute and second of the start, boxes 4 to 6 those of the due
            // time. Box 3 and 日期框1 stay as they opened, which gives a start of 2009-3-5 8:05:00.
            // The due time uses the last entry of each box: 2009-3-6 23:59:59.
            w->组合框1->setCurrentText(QStringLiteral("8"));
            w->组合框2->setCurrentText(QStringLiteral("5"));
            w->日期框2->setValue(TempProgram::day(2009, 3, 6));
            w->组合框4->setCurrentText(QStringLiteral("23"));
            w->组合框5->setCurrentText(QStringLiteral("59"));
            w->组合框6->setCurrentText(QStringLiteral("59"));
            typeText(w->编辑框1, QStringLiteral("开会"));
            typeText(w->编辑框3, QStringLiteral("带上\n材料"));
            w->按钮1->click();
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(page.desktop.messageTexts(), QStringList{kOk});
        const std::vector<Row> records = page.program.records(TaskRecord::Alias);
        QCOMPARE(records.size(), size_t(4));
        // The new record goes to the end of the file, is unfinished from the start and keeps the
        // line break in its content.
        QCOMPARE(records[3], Task(TempProgram::day(2009, 3, 6, 23, 59, 59), "开会", TaskState::Unfinished, "带上\n材料",
                                  TempProgram::day(2009, 3, 5, 8, 5)));
        // The list of " 未完成任务 " has it, in file order after the others not yet due.
        QCOMPARE(page.listedIds(), QStringList({"1", "2", "3", "4"}));
        // The remaining time fits a present of 2009-3-5 10:30:00: from there to the due time is 1
        // day, 13 hours, 29 minutes and 59 seconds, and the seconds are dropped, not rounded up.
        QCOMPARE(page.listed().last(), QStringList({"4", "开会", "2009年3月6日23时59分59秒", "1天13时29分", "未完成"}));
    }

    void addChecksItsContent_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("content, no title") << ""
                                           << "内容" << kOk;
        QTest::newRow("title, no content") << "标题"
                                           << ""
                                           << "任务内容不能为空";
        // Same message as with a title: the missing title adds nothing of its own.
        QTest::newRow("neither") << ""
                                 << ""
                                 << "任务内容不能为空";
    }
    // An empty title and a start after the due time are accepted; an empty content is not.
    void addChecksItsContent() {
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(QString, message);
        TaskPage page;
        page.build();
        withModal<TaskAddWindow>(OnMainAddTaskClick, [&](TaskAddWindow *w) {
            w->组合框1->setCurrentText(QStringLiteral("12"));   // starts at noon, due at midnight before
            typeText(w->编辑框1, title);
            typeText(w->编辑框3, content);
            w->按钮1->click();
            // The expected message also decides the rest: with kOk the window closes and one
            // record is written, otherwise it stays open and the file stays empty.
            QCOMPARE(w->isVisible(), message != kOk);
        });
        QCOMPARE(page.desktop.messageTexts(), QStringList{message});
        QCOMPARE(page.program.records(TaskRecord::Alias).size(), size_t(message == kOk ? 1 : 0));
    }

    void addFailureIsReported() {
        TaskPage page;
        page.build();
        withModal<TaskAddWindow>(OnMainAddTaskClick, [&](TaskAddWindow *w) {
            // The content is filled in so that the click gets past the empty-content check and
            // reaches the write.
            typeText(w->编辑框3, QStringLiteral("内容"));
            page.program.store().CloseAllRecordFiles();   // the task file is gone (a restore failed)
            w->按钮1->click();
            QVERIFY(w->isVisible());
        });
        QCOMPARE(page.desktop.messageTexts(), QStringList{QStringLiteral("添加记录出错!")});
    }

    void editLoadsAndModifies() {
        TaskPage page(ThreeTasks());
        page.buildOnTaskPage();
        ClickTab(page.tabs(), 1);
        WithEditWindow(page, 2, [&](TaskEditWindow *w) {
            QCOMPARE(w->size(), QSize(355, 270));
            // Times are shown without leading zeros and with the seconds, even when these are 0.
            QCOMPARE(w->编辑框1->text(), QStringLiteral("2009年3月5日8时5分0秒"));
            QCOMPARE(w->编辑框2->text(), QStringLiteral("2009年3月7日8时5分0秒"));
            QCOMPARE(w->编辑框3->text(), QStringLiteral("二"));
            QCOMPARE(w->编辑框4->toPlainText(), QStringLiteral("内容二"));
            QCOMPARE(w->编辑框5->text(), TaskState::Unfinished);
            QVERIFY(!w->编辑框5->isEnabled());
            // The start box is left as loaded, so the record comparison below also shows that the
            // displayed text reads back as the same start time.
            w->编辑框2->setText(QStringLiteral("2009年3月9日7时0分0秒"));
            w->编辑框3->setText(QStringLiteral("二改"));
            w->编辑框4->clear();   // an empty content is accepted here
            w->按钮2->click();
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(page.desktop.messageTexts(), QStringList{kOk});
        QCOMPARE(page.program.records(TaskRecord::Alias)[1],
                 Task(TempProgram::day(2009, 3, 9, 7), "二改", TaskState::Unfinished, "",
                      TempProgram::day(2009, 3, 5, 8, 5)));
        // From 10:30 on the 5th, three days lead to 10:30 on the 8th, and 20 hours 30 minutes more
        // to 7:00 on the 9th.
        QCOMPARE(page.listed()[1], QStringList({"2", "二改", "2009年3月9日7时0分0秒", "3天20时30分", "未完成"}));
    }

    void editFinishWritesTheStateOnly() {
        TaskPage page(ThreeTasks());
        page.buildOnTaskPage();
        ClickTab(page.tabs(), 1);
        WithEditWindow(page, 1, [&](TaskEditWindow *w) {
            // The typed title must not reach the file: 按钮4 changes the state alone, and the record
            // below is still called 一.
            w->编辑框3->setText(QStringLiteral("不存"));
            w->按钮4->click();
        });
        QCOMPARE(page.desktop.messageTexts(), QStringList{kOk});
        QCOMPARE(page.program.records(TaskRecord::Alias)[0],
                 Task(TempProgram::day(2009, 3, 6, 9), "一", TaskState::Finished, "内容一"));
        // The remaining rows keep 2 and 3, since the finished task is still record 1 in the file.
        QCOMPARE(page.listedIds(), QStringList({"2", "3"}));   // off the unfinished tasks
    }

    void editDeleteRenumbersWithoutAQuestion() {
        TaskPage page(ThreeTasks());
        page.buildOnTaskPage();
        ClickTab(page.tabs(), 1);
        WithEditWindow(page, 1, [&](TaskEditWindow *w) { w->按钮3->click(); });
        QCOMPARE(page.desktop.messageTexts(), QStringList{kOk});
        QCOMPARE(page.program.texts(TaskRecord::Alias).size(), 2);
        // Numbers are positions in the file, so with 一 deleted, 二 moves up from 2 to 1.
        QCOMPARE(page.listed()[0][0], QStringLiteral("1"));
        QCOMPARE(page.listed()[0][1], QStringLiteral("二"));
    }

    void editRefusesWhatItDidNotLoad_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("removed");   // the record is gone, else it holds another task
        // 按钮2 modifies, 按钮3 deletes and 按钮4 finishes the task. The row name is formatted from
        // plain bytes, while the column needs a QString, hence the conversion.
        for (const char *button : {"按钮2", "按钮3", "按钮4"}) {
            QTest::addRow("%s, record gone", button) << QString::fromUtf8(button) << true;
            QTest::addRow("%s, record changed", button) << QString::fromUtf8(button) << false;
        }
    }
    // The file changes under an open edit window (another window deleted a task before it):
    // its buttons write nothing.
    void editRefusesWhatItDidNotLoad() {
        QFETCH(QString, button);
        QFETCH(bool, removed);
        TaskPage page(ThreeTasks());
        page.buildOnTaskPage();
        ClickTab(page.tabs(), 1);
        std::vector<Row> after = ThreeTasks();
        WithEditWindow(page, 3, [&](TaskEditWindow *w) {
            // Checked before the file is replaced, so that the window is known to have opened on
            // record 3.
            QCOMPARE(w->recordNumber(), 3);
            after.erase(after.begin() + (removed ? 2 : 0));
            page.program.fill(TaskRecord::Alias, after);
            childNamed<QPushButton>(w, button)->click();
            QVERIFY(w->isVisible());
        });
        QCOMPARE(page.desktop.messageTexts(), QStringList{QStringLiteral("记录不存在")});
        // The comparison is with the replaced contents, not with ThreeTasks(): the click must
        // leave them exactly as they were put there.
        QCOMPARE(page.program.records(TaskRecord::Alias), after);
    }

    void editRefusesAnUnreadableTime_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << "编辑框1"
                               << "明天早上";
        // This text has the right form, but February 2009 ends on the 28th, so matching the
        // pattern is not enough.
        QTest::newRow("due, impossible date") << "编辑框2"
                                              << "2009年2月30日8时0分0秒";
        QTest::newRow("due, empty") << "编辑框2"
                                    << "";
    }
    void editRefusesAnUnreadableTime() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        TaskPage page(ThreeTasks());
        page.buildOnTaskPage();
        ClickTab(page.tabs(), 1);
        WithEditWindow(page, 2, [&](TaskEditWindow *w) {
            childNamed<QLineEdit>(w, box)->setText(text);
            // The title is changed as well, so a partial write that stored the readable boxes and
            // skipped the time would show in the records.
            w->编辑框3->setText(QStringLiteral("改了"));
            w->按钮2->click();
            QVERIFY(w->isVisible());
        });
        QCOMPARE(page.desktop.messageTexts(), QStringList{QStringLiteral("时间格式不正确")});
        QCOMPARE(page.program.records(TaskRecord::Alias), ThreeTasks());
    }

    void doubleClickOpensOnlyAListedTask() {
        TaskPage page(ThreeTasks());
        page.buildOnTaskPage();
        ClickTab(page.tabs(), 1);
        // Row 0 holds the headings and stands for no task.
        QCOMPARE(WindowsOpenedBy<TaskEditWindow>([&] { doubleClickGridCell(&page.grid(), 0, 1); }), 0);
        // A number that names no task any more (the file was emptied since the fill).
        page.program.fill(TaskRecord::Alias, {});
        QCOMPARE(WindowsOpenedBy<TaskEditWindow>([&] { doubleClickGridCell(&page.grid(), 3, 1); }), 0);
    }
};

// QTEST_MAIN creates the QApplication that widgets need and runs the test slots in the order
// declared. The moc output is included below because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestTaskWindows)
#include "tst_task_windows.moc"
