#pragma once
// The task list of page " 提醒 ": 任务表格 filled for the current tab of 任务选择夹 by two passes
// over 任务.edb, the remaining-time column, the due test that raises the reminder, and the
// page's handlers. Every routine reaches the page through its handle (PageOf(Page::Tasks)).
#include <QString>

#include "tasks/TaskRecords.h"
#include "text/DateTime.h"

namespace lhj {

// The colour word of a pass whose rows are painted red (background 255, pure red).
inline const QString kRedColour = QStringLiteral("红色");

// Cuts 任务表格 back to its header row and runs the two passes of the current page, reading the
// current page anew before each page's test. A fill asked for while one runs (inside its
// reminder) is run once when that one ends. No load-progress window.
void FillTaskList();

// Appends the tasks whose "状态" is `state` (empty: any) and that pass `filter` (DueFilter) to
// 任务表格, red when `colour` is kRedColour. Every record gets the due test first, whatever
// its state: one whose "结束时间" is now is remembered (the last in file order wins) and, after
// the walk, the reminder TaskDueWindow opens on it, modal; the pass ends when it closes.
void AppendTasks(const QString &state, const QString &filter, const QString &colour = QString());

// "D天H时N分" of the whole minutes between now and the due time, "-" before it when the due
// time has passed; "0天0时0分" when they are equal. Minutes are whole seconds div 60.
QString FormatRemainingTime(DateTime due, DateTime now);
// Whether a task due at `due` passes the DueFilter at `now`.
bool PassesDueFilter(const QString &filter, DateTime due, DateTime now);

// The record number in column 0 of 任务表格's current row (0 for the header row or no row).
int GetSelectedTaskRecord();

// Handlers of the page.
void OnTaskTabChange();         // the user chose another tab: the list follows it
void OnTaskGridDoubleClick();   // TaskEditWindow on the task of the row; nothing on the header or no row
void OnMainAddTaskClick();      // 按钮1 "添加任务": TaskAddWindow

}   // namespace lhj
