#pragma once
// Openers of the task windows, called from the task page and from the reminder.
namespace lhj {

void OpenTaskAddWindow();    // "添加任务": TaskAddWindow, modal
void OpenTaskEditWindow();   // a double-click on the list: TaskEditWindow on EditedTaskRecordNumber, modal
// "查看当前任务": TaskEditWindow on EditedTaskRecordNumber, not modal, over MainWindow (the main
// window stays usable); it goes when it closes.
void ShowTaskEditWindow();
void OpenTaskDueWindow();   // a task fell due: TaskDueWindow on DueTaskRecordNumber, modal

}   // namespace lhj
