/*
 * The window keeps a snapshot of the task's five fields from the moment it is built, and the
 * button handlers compare the stored record with it through GoToLoadedTask before they write. That
 * call also leaves the store positioned on the task, which ModifyRecord and DeleteRecord rely on,
 * since neither is told which record to change. A handler that succeeds ends in FinishTaskEdit;
 * one that stops early shows a message and leaves the window open with the typed text.
 */
#include "tasks/TaskEditWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/CommitOnIdle.h"
#include "app/Program.h"
#include "tasks/TaskList.h"
#include "tasks/TaskRunState.h"
#include "tasks/TaskTimeText.h"
#include "text/Conversions.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {

const QString kModifyFailed = QStringLiteral("修改操作失败,记录没有发生变化");

// The fields in stored order, as the Index of TaskRecord counts them.
const std::array<const QString *, TaskRecord::FieldCount> kFields = {
    &TaskRecord::Start, &TaskRecord::End, &TaskRecord::Title, &TaskRecord::Content, &TaskRecord::State};

// Reads the store's current record, so SelectRecordFile and GoToRecord must come first. The order
// of kFields is what lets callers index the result with TaskRecord::StartIndex and its siblings.
std::array<Value, TaskRecord::FieldCount> ReadTask() {
    std::array<Value, TaskRecord::FieldCount> values;
    for (size_t i = 0; i < kFields.size(); ++i) values[i] = Store().ReadField(*kFields[i]);
    return values;
}

}   // namespace

TaskEditWindow::TaskEditWindow(QWidget *parent) : DialogFrame(parent, QStringLiteral("任务管理"), 355, 270) {
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("开始时间:"), 14, 16, 62);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 80, 14, 261);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("结束时间:"), 14, 46, 62);
    编辑框2 = MakeEdit(this, QStringLiteral("编辑框2"), 80, 44, 261);
    标签5 = MakeLabel(this, QStringLiteral("标签5"), QStringLiteral("任务标题:"), 14, 76, 62);
    编辑框3 = MakeEdit(this, QStringLiteral("编辑框3"), 80, 74, 261);
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("任务内容:"), 14, 106, 62);
    编辑框4 = MakeTextBox(this, QStringLiteral("编辑框4"), 80, 104, 261, 84);
    标签4 = MakeLabel(this, QStringLiteral("标签4"), QStringLiteral("任务状态:"), 14, 200, 62);
    编辑框5 = MakeEdit(this, QStringLiteral("编辑框5"), 80, 198, 261);
    编辑框5->setEnabled(false);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("修改"), 80, 232, 81, 28);
    按钮3 = MakeButton(this, QStringLiteral("按钮3"), QStringLiteral("删除"), 170, 232, 81, 28);
    按钮4 = MakeButton(this, QStringLiteral("按钮4"), QStringLiteral("完成"), 260, 232, 81, 28);

    connect(按钮2, &QPushButton::clicked, this, &TaskEditWindow::OnTaskEditModifyClick);
    connect(按钮3, &QPushButton::clicked, this, &TaskEditWindow::OnTaskEditDeleteClick);
    connect(按钮4, &QPushButton::clicked, this, &TaskEditWindow::OnTaskEditFinishClick);
    // Must run last, because it writes into the edits created above.
    OnTaskEditWindowCreated();
}

void TaskEditWindow::OnTaskEditWindowCreated() {
    recordNumber_ = EditedTaskRecordNumber();
    RecordStore &store = Store();
    store.SelectRecordFile(TaskRecord::Alias);
    loaded_ = store.GoToRecord(recordNumber_);
    // The edits stay empty and loaded_ stays false, so each button then ends in "记录不存在".
    if (!loaded_) return;
    loadedValues_ = ReadTask();
    编辑框1->setText(TaskTimeText(loadedValues_[TaskRecord::StartIndex].toDateTime()));
    编辑框2->setText(TaskTimeText(loadedValues_[TaskRecord::EndIndex].toDateTime()));
    编辑框3->setText(loadedValues_[TaskRecord::TitleIndex].toText());
    编辑框4->setPlainText(loadedValues_[TaskRecord::ContentIndex].toText());
    编辑框5->setText(loadedValues_[TaskRecord::StateIndex].toText());
}

bool TaskEditWindow::GoToLoadedTask() {
    RecordStore &store = Store();
    store.SelectRecordFile(TaskRecord::Alias);
    // The record number alone is not enough: a second edit window, left open by
    // ShowTaskEditWindow, may have changed the same task meanwhile, and comparing all five fields
    // keeps this one from overwriting that change.
    if (loaded_ && store.GoToRecord(recordNumber_) && ReadTask() == loadedValues_) return true;
    TheDesktop().MessageBox(QStringLiteral("记录不存在"));
    return false;
}

void TaskEditWindow::OnTaskEditModifyClick() {
    if (!GoToLoadedTask()) return;
    const auto start = ReadDateTime(编辑框1->text());
    const auto due = ReadDateTime(编辑框2->text());
    // Both times must be readable before anything is written, so one bad time also holds back the
    // title and content.
    if (!start || !due) {
        TheDesktop().MessageBox(kUnreadableTaskTime);
        return;
    }
    // Values go in stored order; Omitted in fifth place leaves the state alone.
    if (!Store().ModifyRecord(
            {Value(*start), Value(*due), Value(SingleLine(编辑框3->text())), Value(编辑框4->toPlainText()), Omitted})) {
        TheDesktop().MessageBox(kModifyFailed);
        return;
    }
    FinishTaskEdit();
}

// Starts from five Omitted values and fills in the state only, so text typed but not saved with
// "修改" is lost when the window closes.
void TaskEditWindow::OnTaskEditFinishClick() {
    if (!GoToLoadedTask()) return;
    FieldValues values(TaskRecord::FieldCount, Omitted);
    values[TaskRecord::StateIndex] = Value(TaskState::Finished);
    if (!Store().ModifyRecord(values)) {
        TheDesktop().MessageBox(kModifyFailed);
        return;
    }
    FinishTaskEdit();
}

void TaskEditWindow::OnTaskEditDeleteClick() {
    if (!GoToLoadedTask()) return;
    RecordStore &store = Store();
    store.DeleteRecord();
    store.PurgeDeletedRecords();
    FinishTaskEdit();
}

void TaskEditWindow::FinishTaskEdit() {
    ShowNoteWhenSaved(QStringLiteral("操作已成功"));
    // Closes before the refill, because FillTaskList can open a modal reminder and this window is
    // then already hidden.
    accept();
    FillTaskList();
}

}   // namespace lhj
