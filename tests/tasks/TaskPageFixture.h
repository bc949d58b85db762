#pragma once
// The task page on a program folder with tasks and a set clock: the task hooks installed, the
// real MainWindow built on it, and a watch that meets every reminder TaskDueWindow that opens,
// notes what it shows and closes it by its close box (or hands it to the test).
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "app/Hooks.h"
#include "support/Modal.h"
#include "support/ProgramFixture.h"
#include "tasks/TaskDueWindow.h"
#include "tasks/TaskHooks.h"
#include "tasks/TaskRecords.h"
#include "tasks/TaskRunState.h"
#include "text/Conversions.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"

namespace lhj::test {

// The clock of the tests: Thursday 5 March 2009, 10:30:00.
inline DateTime Now() { return TempProgram::day(2009, 3, 5, 10, 30); }
inline DateTime SecondsFromNow(int seconds) { return AddToDateTime(Now(), TimeUnit::Second, seconds); }

// A task in stored order: 开始时间, 结束时间, 任务标题, 任务内容, 状态.
inline Row Task(DateTime due, const QString &title, const QString &state = TaskState::Unfinished,
                const QString &content = QStringLiteral("内容"), DateTime start = TempProgram::day(2009, 3, 1)) {
    return {Value(start), Value(due), Value(title), Value(content), Value(state)};
}

// What a reminder showed.
struct Reminder {
    QString title;
    QString content;
    int record = 0;   // ReminderTaskRecordNumber
    bool operator==(const Reminder &) const = default;
};

struct TaskPage : ProgramFixture {
    // What to do with a reminder once it has slid into view; by default its close box.
    std::function<void(TaskDueWindow *)> onReminder;
    QList<Reminder> reminders;

    explicit TaskPage(const std::vector<Row> &tasks = {}) {
        SetClockForTests(Now());
        program.fill(TaskRecord::Alias, tasks);
        InstallTaskHooks();
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { meetReminder(); });
        poll_.start();
    }

    // Builds MainWindow (whose creation fills the list of tab " 今日任务 ") and stops its timer:
    // the tests tick it themselves (tick()).
    void build(bool show = true) {
        ProgramFixture::build(true, show);
        window->时钟1->stop();
    }
    // Builds and shows the task page, as the user sees it after clicking its tab.
    void buildOnTaskPage() {
        build();
        window->ShowPage(Page::Tasks);
    }

    Grid &grid() const { return ProgramFixture::grid(Page::Tasks); }
    TabControl &tabs() const { return ProgramFixture::tabs(Page::Tasks); }
    QList<QStringList> listed() const { return rows(Page::Tasks).mid(1); }
    // Column 0 of the listed rows, a "*" after the number of a red row.
    QStringList listedIds() const {
        QStringList ids;
        for (int r = 1; r < grid().rowCount(); ++r)
            ids << grid().cellText(r, 0) + (grid().cellColor(r, 1) == 255u ? QStringLiteral("*") : QString());
        return ids;
    }
    QStringList reminderTitles() const {
        QStringList titles;
        for (const Reminder &r : reminders) titles << r.title;
        return titles;
    }

    void setClock(DateTime now) const { SetClockForTests(now); }
    // One tick of 时钟1.
    void tick() const { CallHook(Hooks().OnMainWindowTimer); }

private:
    void meetReminder() {
        auto *w = topLevel<TaskDueWindow>();
        if (!w || w->isSliding() || w == met_) return;
        met_ = w;
        reminders << Reminder{w->标签2->text(), w->编辑框1->toPlainText(), ReminderTaskRecordNumber()};
        if (onReminder) onReminder(w);
        if (w->isVisible()) w->close();
    }
    QTimer poll_;
    QPointer<TaskDueWindow> met_;
};

}   // namespace lhj::test
