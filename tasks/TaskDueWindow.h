#pragma once
// TaskDueWindow " 岚衡记提示:你的任务已到期": shows the title and content of the task that fell
// due (DueTaskRecordNumber), places itself at the bottom right corner of the screen and slides
// up into view; its designed size, 295 x 250, is that of the window with its frame.
// "查看今日任务" leads to the task page, "查看当前任务" to the task's edit window.
// A small web panel shows the page at ReminderPanelAddress (nothing when it is empty).
#include "ui/DialogFrame.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lhj {

class HtmlView;

class TaskDueWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit TaskDueWindow(QWidget *parent);

    QLabel *标签1 = nullptr;             // "当前任务:", 宋体
    QLabel *标签2 = nullptr;             // "任务标题", 宋体
    QPlainTextEdit *编辑框1 = nullptr;   // "任务内容"
    QPushButton *按钮1 = nullptr;        // "查看今日任务"
    QPushButton *按钮2 = nullptr;        // "查看当前任务"
    HtmlView *超文本浏览框1 = nullptr;   // the page at ReminderPanelAddress, at the bottom

    // True while the window slides into view; it takes no input then.
    bool isSliding() const { return sliding_; }

    void OnTaskDueWindowCreated();
    void OnTaskDueViewTodayClick();
    void OnTaskDueViewTaskClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void reject() override;

private:
    // Shows the window with its top 35 pixels on the screen and moves it up in steps of 4
    // pixels, pausing 1 ms after each, until its bottom edge is 35 pixels above the screen's
    // (at most 222 steps), then puts it there exactly. Its frame counts in its size.
    void SlideIntoView();
    // Sizes the inside of the window so that with its frame it has its designed size.
    void FitToFrame();
    bool sliding_ = false;
};

}   // namespace lhj
