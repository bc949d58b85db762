#include "tasks/TaskList.h"

#include <QDateTime>
#include <QScopeGuard>
#include <array>
#include <cmath>

#include "app/ListFill.h"
#include "app/Pages.h"
#include "app/Program.h"
#include "tasks/TaskDueCheck.h"
#include "tasks/TaskRunState.h"
#include "tasks/TaskWindows.h"
#include "text/Conversions.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"

namespace lhj {

namespace {

constexpr int kTaskColumns = 5;
constexpr unsigned kRedCells = 255;   // 0x0000FF: pure red as a Windows colour value
const QString kStoppedClock = QStringLiteral("停止计时");

// One AppendTasks pass of a page.
struct TaskPass {
    const QString &state;
    const QString &filter;
    const QString &colour;
};
const QString kNoColour;

// The two passes of each page of 任务选择夹, the first appending its rows before the second.
const std::array<std::array<TaskPass, 2>, 4> kPagePasses = {{
    // " 今日任务 "
    {{{TaskState::Unfinished, DueFilter::Today, kRedColour}, {TaskState::Finished, DueFilter::Today, kNoColour}}},
    // " 未完成任务 "
    {{{TaskState::Unfinished, DueFilter::Overdue, kRedColour}, {TaskState::Unfinished, DueFilter::Coming, kNoColour}}},
    // " 已完成任务 "
    {{{TaskState::Finished, DueFilter::Coming, kRedColour}, {TaskState::Finished, DueFilter::Overdue, kNoColour}}},
    // "  过期任务  "
    {{{TaskState::Unfinished, DueFilter::Overdue, kNoColour}, {TaskState::Finished, DueFilter::Overdue, kNoColour}}},
}};

// CurrentDateTime for a walk that reads it at every record (once, for the due test, the filter
// and the remaining time of that record): the clock's seconds turn over with those of the
// epoch, so it is read anew only once an epoch second has begun since the last read (a read
// costs a conversion to local time; the epoch time is cheap).
class WalkClock {
public:
    DateTime now() {
        const qint64 ms = QDateTime::currentMSecsSinceEpoch();
        if (ms >= nextSecondMs_) {
            now_ = CurrentDateTime();
            nextSecondMs_ = (ms / 1000 + 1) * 1000;
        }
        return now_;
    }

private:
    DateTime now_;
    qint64 nextSecondMs_ = 0;
};

void FillTaskPages() {
    Grid *grid = PageOf(Page::Tasks).grid();
    if (!grid) return;
    grid->setRowCount(1);
    for (int page = 0; page < int(kPagePasses.size()); ++page) {
        // Read anew for every page: a reminder's "查看今日任务" may have changed it meanwhile.
        const TabControl *tabs = PageOf(Page::Tasks).tabs;
        if (!tabs) return;   // MainWindow went while a reminder was open
        if (tabs->currentIndex() != page) continue;
        for (const TaskPass &pass : kPagePasses[size_t(page)]) AppendTasks(pass.state, pass.filter, pass.colour);
    }
}

}   // namespace

void FillTaskList() {
    TaskRunState &state = TheTaskRunState();
    if (state.fillDepth > 0) {
        state.fillRequested = true;
        return;
    }
    ++state.fillDepth;
    const auto done = qScopeGuard([&state] { --state.fillDepth; });
    do {
        state.fillRequested = false;
        FillTaskPages();
    } while (state.fillRequested);
}

void AppendTasks(const QString &state, const QString &filter, const QString &colour) {
    Grid *grid = PageOf(Page::Tasks).grid();
    if (!grid) return;
    RecordStore &store = Store();
    store.SelectRecordFile(TaskRecord::Alias);
    store.GoFirstRecord();
    DueTaskRecordNumber() = 0;
    const bool red = colour == kRedColour;
    const bool finishedPass = state == TaskState::Finished;
    const bool overduePass = state == TaskState::Unfinished && filter == DueFilter::Overdue;
    WalkClock clock;
    DateTime noted(std::nan(""));   // the second last handed to the timer's watch
    const TaskRecordFields field(store);
    TextMatch inState(state);
    for (; !store.IsPastLastRecord(); store.SkipRecords(1)) {
        const DateTime due = store.ReadDateTime(field.end);
        const DateTime now = clock.now();
        if (!(now == noted)) NoteFillDueTest(noted = now);
        if (CompareDateTime(due, now) == 0) DueTaskRecordNumber() = store.CurrentRecordNumber();
        const QString &taskState = store.ReadText(field.state);
        if (!state.isEmpty() && !inState(taskState)) continue;
        if (!filter.isEmpty() && !PassesDueFilter(filter, due, now)) continue;

        grid->appendRow();
        const int row = grid->rowCount() - 1;
        if (red) grid->setBlockColor(row, 0, row, kTaskColumns - 1, kRedCells);
        const QString remaining = finishedPass ? QString() : FormatRemainingTime(due, now);
        grid->setRowCells(row,
                          {NumberText(store.CurrentRecordNumber()), store.ReadText(field.title), ToText(due),
                           finishedPass ? kStoppedClock : remaining, overduePass ? TaskState::Overdue : taskState});
    }
    if (DueTaskRecordNumber() > 0) OpenTaskDueWindow();
}

QString FormatRemainingTime(DateTime due, DateTime now) {
    const int order = CompareDateTime(due, now);
    if (order == 0) return QStringLiteral("0天0时0分");
    const int64_t minutes =
        order > 0 ? DateTimeDifference(now, due, TimeUnit::Minute) : DateTimeDifference(due, now, TimeUnit::Minute);
    const QString text = ToText(minutes / 1440) + QStringLiteral("天") + ToText(minutes / 60 % 24) +
                         QStringLiteral("时") + ToText(minutes % 60) + QStringLiteral("分");
    return order > 0 ? text : QStringLiteral("-") + text;
}

bool PassesDueFilter(const QString &filter, DateTime due, DateTime now) {
    if (filter == DueFilter::Today) return CompareDateTime(DatePart(due), DatePart(now)) == 0;
    if (filter == DueFilter::Overdue) return CompareDateTime(due, now) < 0;
    if (filter == DueFilter::Coming) return CompareDateTime(due, now) > 0;
    return true;
}

int GetSelectedTaskRecord() {
    const Grid *grid = PageOf(Page::Tasks).grid();
    if (!grid || grid->cursorRow() < 1) return 0;
    return ToInteger(grid->cellText(grid->cursorRow(), 0));
}

void OnTaskTabChange() { FillTaskList(); }

void OnTaskGridDoubleClick() {
    const int number = GetSelectedTaskRecord();
    if (number < 1) return;
    RecordStore &store = Store();
    store.SelectRecordFile(TaskRecord::Alias);
    if (!store.GoToRecord(number)) return;
    EditedTaskRecordNumber() = number;
    OpenTaskEditWindow();
}

void OnMainAddTaskClick() { OpenTaskAddWindow(); }

}   // namespace lhj
