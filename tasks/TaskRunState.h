#pragma once
// What the task list and its windows keep for the whole run, in one place: the record numbers
// that pass between the list, the reminder and the edit window, and the bookkeeping of the
// due check that MainWindow's timer runs every second.
#include <QPointer>
#include <QWidget>
#include <vector>

#include "text/DateTime.h"

namespace lhj {

// Which due times have been looked at while one MainWindow is open. The timer announces a task
// whose "结束时间" lies after checkedUpTo and up to now, except in a second that a fill's due
// test has looked at already (that fill announced it).
struct DueWatch {
    QPointer<QWidget> window;            // the MainWindow watched; another one starts afresh
    DateTime checkedUpTo;                // every due time up to this second has been looked at
    std::vector<DateTime> fillSeconds;   // seconds after checkedUpTo that a fill has looked at
};

struct TaskRunState {
    // The task found due by the last due test (0: none); the reminder shows it.
    int dueTaskRecordNumber = 0;
    // The task an edit window is opened on, set right before it opens.
    int editedTaskRecordNumber = 0;
    // The task the open reminder shows ("查看当前任务" opens it).
    int reminderTaskRecordNumber = 0;

    int fillDepth = 0;            // FillTaskList is running (its reminder open, perhaps)
    bool fillRequested = false;   // a fill asked for meanwhile, run once when the fill ends
    bool checking = false;        // the timer's due check is running (its reminder open, perhaps)
    DueWatch due;
};

TaskRunState &TheTaskRunState();
inline int &DueTaskRecordNumber() { return TheTaskRunState().dueTaskRecordNumber; }
inline int &EditedTaskRecordNumber() { return TheTaskRunState().editedTaskRecordNumber; }
inline int &ReminderTaskRecordNumber() { return TheTaskRunState().reminderTaskRecordNumber; }

}   // namespace lhj
