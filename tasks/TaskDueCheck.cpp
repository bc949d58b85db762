#include "tasks/TaskDueCheck.h"

#include <QApplication>
#include <QScopeGuard>
#include <algorithm>

#include "app/Pages.h"
#include "app/Program.h"
#include "tasks/TaskRecords.h"
#include "tasks/TaskRunState.h"
#include "tasks/TaskWindows.h"

namespace lhj {

namespace {

// Starts the watch afresh for a MainWindow it has not seen: what fell due before it opened is
// not announced.
DueWatch &WatchOf(QWidget *window, DateTime now) {
    DueWatch &watch = TheTaskRunState().due;
    if (watch.window != window) {
        watch.window = window;
        watch.checkedUpTo = now;
        watch.fillSeconds.clear();
    }
    return watch;
}

bool IsFillSecond(const DueWatch &watch, DateTime due) {
    return std::any_of(watch.fillSeconds.begin(), watch.fillSeconds.end(),
                       [due](DateTime second) { return CompareDateTime(due, second) == 0; });
}

// The last task in file order whose due time lies in (checkedUpTo, now] and in no second a fill
// looked at; 0 when none.
int LastTaskFallenDue(const DueWatch &watch, DateTime now) {
    RecordStore &store = Store();
    store.SelectRecordFile(TaskRecord::Alias);
    store.GoFirstRecord();
    const double after = watch.checkedUpTo.days, upTo = now.days;
    const TaskRecordFields field(store);
    int found = 0;
    for (; !store.IsPastLastRecord(); store.SkipRecords(1)) {
        const DateTime due = store.ReadDateTime(field.end);
        if (due.days > after && due.days <= upTo && !IsFillSecond(watch, due)) found = store.CurrentRecordNumber();
    }
    return found;
}

}   // namespace

void NoteFillDueTest(DateTime now) {
    QWidget *window = PageOf(Page::Tasks).window;
    if (!window) return;
    DueWatch &watch = WatchOf(window, now);
    if (CompareDateTime(now, watch.checkedUpTo) <= 0) return;
    if (!watch.fillSeconds.empty() && watch.fillSeconds.back() == now) return;
    watch.fillSeconds.push_back(now);
}

void OnTaskDueCheckTimer() {
    TaskRunState &state = TheTaskRunState();
    QWidget *window = PageOf(Page::Tasks).window;
    if (!window) return;
    const DateTime now = CurrentDateTime();
    DueWatch &watch = WatchOf(window, now);
    // A fill or an earlier check (each with its reminder), or another modal window: the check
    // waits; the next tick covers the time meanwhile.
    if (state.fillDepth > 0 || state.checking) return;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window) return;
    if (CompareDateTime(now, watch.checkedUpTo) <= 0) return;

    const int due = LastTaskFallenDue(watch, now);
    watch.checkedUpTo = now;
    std::erase_if(watch.fillSeconds, [now](DateTime second) { return CompareDateTime(second, now) <= 0; });
    if (due < 1) return;
    state.checking = true;
    const auto done = qScopeGuard([&state] { state.checking = false; });
    DueTaskRecordNumber() = due;
    OpenTaskDueWindow();
}

}   // namespace lhj
