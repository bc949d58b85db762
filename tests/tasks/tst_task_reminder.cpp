// The reminder TaskDueWindow: raised by a fill and by MainWindow's timer, each exactly once, and
// after a modal window closed; its place, its slide that takes no input, and its two buttons.
#include <QLineEdit>
#include <QPushButton>

#include "TaskPageFixture.h"
#include "tasks/TaskAddWindow.h"
#include "tasks/TaskEditWindow.h"
#include "tasks/TaskList.h"
#include "ui/HtmlView.h"

using namespace lhj;
using namespace lhj::test;

namespace {

const QString kOpen = TaskState::Unfinished;
const QString kDone = TaskState::Finished;

TaskEditWindow *OpenEditWindow() { return topLevel<TaskEditWindow>(); }

}   // namespace

class TestTaskReminder : public QObject {
    Q_OBJECT
private slots:
    void fillAnnouncesOncePerPass_data() {
        QTest::addColumn<std::vector<Row>>("tasks");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("reminders");
        QTest::addColumn<QStringList>("listed");
        const Row early = Task(TempProgram::day(2009, 3, 5, 8), "早");
        QTest::newRow("two due now: the later in file order")
            << std::vector<Row>{early, Task(Now(), "甲", kDone), Task(Now(), "乙"), Task(SecondsFromNow(1), "丙")} << 0
            << QStringList{"乙", "乙"} << QStringList{"1*", "3*", "4*", "2"};
        QTest::newRow("finished, on a tab that does not list it")
            << std::vector<Row>{early, Task(Now(), "甲", kDone)} << 3 << QStringList{"甲", "甲"} << QStringList{"1"};
    }
    void fillAnnouncesOncePerPass() {
        QFETCH(std::vector<Row>, tasks);
        QFETCH(int, tab);
        QFETCH(QStringList, reminders);
        QFETCH(QStringList, listed);
        TaskPage page(tasks);
        page.buildOnTaskPage();
        if (tab != 0) {
            page.reminders.clear();
            ClickTab(page.tabs(), tab);
        }
        QCOMPARE(page.reminderTitles(), reminders);
        QCOMPARE(page.listedIds(), listed);
        // The timer leaves the second the fill has announced alone.
        page.tick();
        page.setClock(SecondsFromNow(1));
        page.reminders.clear();
        page.tick();
        QCOMPARE(page.reminderTitles(), tab == 0 ? QStringList{"丙"} : QStringList{});
    }

    void timerAnnouncesOnceWithoutRefilling() {
        TaskPage page({Task(SecondsFromNow(2), "两秒后", kOpen, "带伞"), Task(SecondsFromNow(86400), "明天")});
        page.buildOnTaskPage();
        const QList<QStringList> listed = page.listed();
        QCOMPARE(listed.first()[3], QStringLiteral("0天0时0分"));
        page.tick();
        page.setClock(SecondsFromNow(1));
        page.tick();
        QVERIFY(page.reminders.isEmpty());
        page.setClock(SecondsFromNow(2));
        page.tick();
        page.tick();
        page.setClock(SecondsFromNow(3));
        page.tick();
        QCOMPARE(page.reminders, (QList<Reminder>{{"两秒后", "带伞", 1}}));
        QCOMPARE(page.listed(), listed);
    }

    // What falls due while another modal window is open is announced once it has closed: the
    // last such task in file order; a task a fill announced meanwhile is not announced again.
    void timerWaitsForAModalWindow() {
        TaskPage page({Task(SecondsFromNow(1), "一秒"), Task(SecondsFromNow(2), "两秒"),
                       Task(SecondsFromNow(3), "三秒"), Task(SecondsFromNow(4), "四秒")});
        page.buildOnTaskPage();
        withModal<TaskAddWindow>(OnMainAddTaskClick, [&](TaskAddWindow *) {
            page.setClock(SecondsFromNow(2));
            page.tick();
        });
        QVERIFY(page.reminders.isEmpty());
        page.tick();
        QCOMPARE(page.reminderTitles(), QStringList{"两秒"});

        // An add in the due second of 四秒: its refill announces it (twice, once per pass); 三秒,
        // which fell due while the window was open, is left to the timer.
        page.reminders.clear();
        withModal<TaskAddWindow>(OnMainAddTaskClick, [&](TaskAddWindow *w) {
            page.setClock(SecondsFromNow(4));
            page.tick();
            typeText(w->编辑框3, QStringLiteral("新的"));
            w->按钮1->click();
        });
        QCOMPARE(page.reminderTitles(), QStringList({"四秒", "四秒"}));
        page.tick();
        page.setClock(SecondsFromNow(5));
        page.tick();
        QCOMPARE(page.reminderTitles(), QStringList({"四秒", "四秒", "三秒"}));
    }

    void mainWindowTimerRunsTheCheck() {
        TaskPage page({Task(SecondsFromNow(1), "一秒")});
        page.buildOnTaskPage();
        page.window->时钟1->start();
        QCOMPARE(page.window->时钟1->interval(), 1000);
        page.setClock(SecondsFromNow(1));
        QTRY_COMPARE_WITH_TIMEOUT(page.reminderTitles(), QStringList{"一秒"}, 3000);
    }

    void reminderSlidesIntoTheCorner() {
        TaskPage page({Task(SecondsFromNow(1), "交报告", kOpen, "第一行\n第二行")});
        page.buildOnTaskPage();
        QList<QPoint> steps;
        bool heldInput = true;
        page.desktop.onPause = [&](int) {
            auto *w = topLevel<TaskDueWindow>();
            if (!w) return;
            steps << w->pos();
            heldInput = heldInput && w->isSliding() && !w->按钮1->isEnabled() && !w->按钮2->isEnabled();
            if (steps.size() == 1) {
                QVERIFY(!w->close());   // the close box waits too
                // A click that arrives during the slide, handled once the slide lets events go.
                QMetaObject::invokeMethod(w->按钮2, &QPushButton::click, Qt::QueuedConnection);
            }
        };
        page.onReminder = [&](TaskDueWindow *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" 岚衡记提示:你的任务已到期"));
            QCOMPARE(w->frameGeometry().size(), QSize(295, 250));   // the window with its frame
            QVERIFY(w->isModal());
            QCOMPARE(w->标签1->text(), QStringLiteral("当前任务:"));
            QCOMPARE(w->标签1->font().family(), QStringLiteral("宋体"));
            QCOMPARE(w->标签2->font().family(), QStringLiteral("宋体"));
            QCOMPARE(w->按钮1->text(), QStringLiteral("查看今日任务"));
            QCOMPARE(w->按钮2->text(), QStringLiteral("查看当前任务"));
            QCOMPARE(w->超文本浏览框1->size(), QSize(267, 74));
            QVERIFY(!w->超文本浏览框1->engine());   // no ReminderPanelAddress: nothing loaded
            QCOMPARE(w->pos(), QPoint(724, 483));   // 1024 x 768: 5 from the right, 35 above the bottom
            QVERIFY(w->按钮2->isEnabled());
            w->close();
        };
        page.setClock(SecondsFromNow(1));
        page.tick();
        QCOMPARE(page.reminders, (QList<Reminder>{{"交报告", "第一行\n第二行", 1}}));
        // 63 steps of 4 pixels from 35 pixels above the bottom, each followed by 1 ms.
        QCOMPARE(page.desktop.pauses, QList<int>(63, 1));
        QCOMPARE(steps.first(), QPoint(724, 768 - 35 - 4));
        QCOMPARE(steps.last(), QPoint(724, 768 - 35 - 4 * 63));
        QVERIFY(heldInput);
        QVERIFY(!OpenEditWindow());   // the click during the slide was dropped
    }

    // A screen that shrinks as fast as the window rises never lets the slide reach its end
    // (as a window taller than 888 pixels would not): it stops after 222 steps and the window
    // is put in its final place at once.
    void slideStopsAfter222Steps() {
        TaskPage page({Task(SecondsFromNow(1), "长")});
        page.buildOnTaskPage();
        page.desktop.screenSize = QSize(1024, 2000);
        page.desktop.onPause = [&](int) { page.desktop.screenSize.rheight() -= 4; };
        QPoint end;
        page.onReminder = [&](TaskDueWindow *w) {
            end = w->pos();
            w->close();
        };
        page.setClock(SecondsFromNow(1));
        page.tick();
        QCOMPARE(page.desktop.pauses.size(), 222);
        QCOMPARE(end, QPoint(1024 - 295 - 5, 2000 - 4 * 222 - 250 - 35));
    }

    // A fill's reminder left with "查看今日任务" before MainWindow first showed: the window shows,
    // the tab is " 未完成任务 ", and the running fill goes on with the passes of that tab.
    void viewTodayBeforeTheFirstShow() {
        TaskPage page({Task(TempProgram::day(2009, 3, 5, 8), "早"), Task(Now(), "到期"),
                       Task(TempProgram::day(2009, 3, 7), "后天")});
        page.onReminder = [](TaskDueWindow *w) { w->按钮1->click(); };
        page.build(false);
        QVERIFY(page.window->isVisible());
        QCOMPARE(page.tabs().currentIndex(), 1);
        QCOMPARE(page.listedIds(), QStringList({"1*", "2*", "1*", "3"}));
        QCOMPARE(page.reminders.size(), 4);   // both passes of both tabs met the due task
    }

    void viewTodayFromTheTray() {
        TaskPage page({Task(TempProgram::day(2009, 3, 5, 8), "早"), Task(SecondsFromNow(1), "到期")});
        page.buildOnTaskPage();
        const QList<QStringList> listed = page.listed();
        page.window->ShowPage(Page::Ledger);
        page.window->hide();   // in the tray
        page.onReminder = [](TaskDueWindow *w) { w->按钮1->click(); };
        page.setClock(SecondsFromNow(1));
        page.tick();
        QCOMPARE(page.reminders.size(), 1);
        QVERIFY(page.window->isVisible());
        QCOMPARE(page.window->高级选择夹1->currentIndex(), 0);
        QCOMPARE(page.tabs().currentIndex(), 1);
        QCOMPARE(page.listed(), listed);   // the program's tab change fills nothing
        QVERIFY(!topLevel<TaskDueWindow>());
    }

    // "查看当前任务" opens the task shown, not modal and over MainWindow, which stays usable; the
    // window keeps acting on that task whatever opens later.
    void viewTaskOpensItsEditWindow() {
        TaskPage page({Task(TempProgram::day(2009, 3, 9), "一"), Task(SecondsFromNow(1), "到期", kOpen, "看这个"),
                       Task(SecondsFromNow(2), "再到期")});
        page.buildOnTaskPage();
        page.onReminder = [](TaskDueWindow *w) { w->按钮2->click(); };
        page.setClock(SecondsFromNow(1));
        page.tick();
        TaskEditWindow *edit = OpenEditWindow();
        QVERIFY(edit);
        QVERIFY(!edit->isModal());
        QCOMPARE(edit->parentWidget(), page.window.get());
        QCOMPARE(edit->编辑框3->text(), QStringLiteral("到期"));
        QCOMPARE(edit->编辑框4->toPlainText(), QStringLiteral("看这个"));

        // Another reminder and another edit window come and go meanwhile.
        page.onReminder = nullptr;
        page.setClock(SecondsFromNow(2));
        page.tick();
        QCOMPARE(page.reminderTitles(), QStringList({"到期", "再到期"}));
        page.setClock(SecondsFromNow(3));
        ClickTab(page.tabs(), 1);
        QCOMPARE(page.listedIds(), QStringList({"2*", "3*", "1"}));
        withModal<TaskEditWindow>([&] { doubleClickGridCell(&page.grid(), 3, 1); },
                                  [](TaskEditWindow *w) { QCOMPARE(w->recordNumber(), 1); });
        QCOMPARE(edit->recordNumber(), 2);
        edit->按钮4->click();
        QCOMPARE(page.program.records(TaskRecord::Alias)[1][4], Value(kDone));
        QCOMPARE(page.listedIds(), QStringList({"3*", "1"}));
    }

    // A fill asked for while a fill waits in its reminder is not run inside it, but once after.
    void fillDuringAReminderRunsOnceAfterwards() {
        TaskPage page({Task(Now(), "到期"), Task(TempProgram::day(2009, 3, 5, 9), "已做", kDone)});
        int fillsInside = 0;
        page.onReminder = [&](TaskDueWindow *w) {
            page.setClock(SecondsFromNow(1));
            Grid *grid = PageOf(Page::Tasks).grid();   // MainWindow is still being made
            const int rows = grid->rowCount();
            FillTaskList();
            fillsInside += grid->rowCount() != rows;
            w->close();
        };
        page.build();
        QCOMPARE(fillsInside, 0);
        QCOMPARE(page.reminders.size(), 1);
        QCOMPARE(page.listedIds(), QStringList({"1*", "2"}));
    }
};

QTEST_MAIN(TestTaskReminder)
#include "tst_task_reminder.moc"
