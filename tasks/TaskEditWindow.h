#pragma once
// TaskEditWindow "任务管理": shows one task and changes ("修改": times, title, content), finishes
// ("完成": the state only) or deletes it ("删除", no question asked). It acts on the task it was
// loaded with: before each button it checks that the record of that number still exists and
// still holds what the window loaded, else "记录不存在" and nothing is written. A successful
// button closes the window and refills the task list.
#include <array>

#include "records/Value.h"
#include "tasks/TaskRecords.h"
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lhj {

class TaskEditWindow : public DialogFrame {
    Q_OBJECT
public:
    // Loads the task EditedTaskRecordNumber names and keeps that number.
    explicit TaskEditWindow(QWidget *parent);

    QLabel *标签1;             // "开始时间:"
    QLineEdit *编辑框1;        // "开始时间" as time text
    QLabel *标签2;             // "结束时间:"
    QLineEdit *编辑框2;        // "结束时间" as time text
    QLabel *标签5;             // "任务标题:"
    QLineEdit *编辑框3;        // "任务标题"
    QLabel *标签3;             // "任务内容:"
    QPlainTextEdit *编辑框4;   // "任务内容"
    QLabel *标签4;             // "任务状态:"
    QLineEdit *编辑框5;        // "状态", disabled
    QPushButton *按钮2;        // "修改"
    QPushButton *按钮3;        // "删除"
    QPushButton *按钮4;        // "完成"

    int recordNumber() const { return recordNumber_; }

    void OnTaskEditWindowCreated();
    void OnTaskEditModifyClick();
    void OnTaskEditFinishClick();
    void OnTaskEditDeleteClick();

private:
    // Selects "任务" and goes to the window's record; false, after "记录不存在", when it is not
    // there or no longer holds what the window loaded.
    bool GoToLoadedTask();
    // "操作已成功", close, refill the list.
    void FinishTaskEdit();

    int recordNumber_ = 0;
    bool loaded_ = false;
    std::array<Value, TaskRecord::FieldCount> loadedValues_;
};

}   // namespace lhj
