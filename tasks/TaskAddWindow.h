#pragma once
// TaskAddWindow "任务管理": adds a task with its start and due time (a date and an hour, minute
// and second each), its title and its content. A successful add closes the window and refills
// the task list.
#include "ui/DialogFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lhj {

class DateBox;

class TaskAddWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit TaskAddWindow(QWidget *parent);

    QLabel *标签1;             // "开始时间:"
    DateBox *日期框1;          // start date, today at opening
    QComboBox *组合框1;        // start hour "0".."23", not editable
    QLabel *标签4;             // "时"
    QComboBox *组合框2;        // start minute "0".."59"
    QLabel *标签5;             // "分"
    QComboBox *组合框3;        // start second "0".."59"
    QLabel *标签6;             // "秒"
    QLabel *标签2;             // "结束时间:"
    DateBox *日期框2;          // due date, today at opening
    QComboBox *组合框4;        // due hour
    QLabel *标签9;             // "时"
    QComboBox *组合框5;        // due minute
    QLabel *标签8;             // "分"
    QComboBox *组合框6;        // due second
    QLabel *标签7;             // "秒"
    QLabel *标签3;             // "任务内容:", beside the title box
    QLineEdit *编辑框1;        // "任务标题"
    QPlainTextEdit *编辑框3;   // "任务内容", required
    QPushButton *按钮1;        // "添加"

    void OnTaskAddWindowCreated();
    void OnTaskAddClick();
};

}   // namespace lhj
