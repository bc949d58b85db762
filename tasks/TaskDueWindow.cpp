#include "tasks/TaskDueWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "app/BasicSettings.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "tasks/TaskRecords.h"
#include "tasks/TaskRunState.h"
#include "tasks/TaskWindows.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"
#include "ui/HtmlView.h"
#include "ui/TabControl.h"

namespace lhj {

namespace {

constexpr int kRightGap = 5;     // between the window's right edge and the screen's
constexpr int kBottomGap = 35;   // between the window's final bottom edge and the screen's
constexpr int kStep = 4;         // pixels upwards per step
constexpr int kStepPauseMs = 1;
constexpr int kMostSteps = 222;
constexpr double kEndTolerance = 0.0000001;
constexpr int kUnfinishedTab = 1;   // " 未完成任务 "
const QString kCaption = QStringLiteral(" 岚衡记提示:你的任务已到期");
// The window's size with its frame: the place and the slide count in the frame.
constexpr int kWidth = 295;
constexpr int kHeight = 250;
constexpr int kPanelMargin = 8;   // between the web panel and the bottom of the window

// Wayland lets no program place its windows: the window then shows where the compositor puts it.
bool CanPlaceWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}   // namespace

TaskDueWindow::TaskDueWindow(QWidget *parent) : DialogFrame(parent, kCaption, kWidth, kHeight) {
    const QFont song(QStringLiteral("宋体"));
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("当前任务:"), 10, 8, 64);
    标签1->setFont(song);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QString(), 76, 8, 205);
    标签2->setFont(song);
    编辑框1 = MakeTextBox(this, QStringLiteral("编辑框1"), 10, 32, 275, 96);
    编辑框1->setReadOnly(true);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("查看今日任务"), 10, 134, 128, 26);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("查看当前任务"), 157, 134, 128, 26);
    超文本浏览框1 = Place(new HtmlView(this), QStringLiteral("超文本浏览框1"), 14, 168, 267, 74);
    超文本浏览框1->setAddress(BasicSettings().ReminderPanelAddress());

    connect(按钮1, &QPushButton::clicked, this, &TaskDueWindow::OnTaskDueViewTodayClick);
    connect(按钮2, &QPushButton::clicked, this, &TaskDueWindow::OnTaskDueViewTaskClick);
    OnTaskDueWindowCreated();
}

void TaskDueWindow::OnTaskDueWindowCreated() {
    RecordStore &store = Store();
    store.SelectRecordFile(TaskRecord::Alias);
    const bool found = store.GoToRecord(DueTaskRecordNumber());
    标签2->setText(store.ReadField(TaskRecord::Title).toText());
    编辑框1->setPlainText(store.ReadField(TaskRecord::Content).toText());
    ReminderTaskRecordNumber() = found ? store.CurrentRecordNumber() : 0;
    SlideIntoView();
}

void TaskDueWindow::SlideIntoView() {
    Desktop &desktop = TheDesktop();
    if (!CanPlaceWindows()) {
        show();
        return;
    }
    // Nothing here takes input while the window moves: the pauses hold the user's input back,
    // the buttons are off, and what arrived meanwhile is dropped before they come on again.
    sliding_ = true;
    for (QPushButton *button : {按钮1, 按钮2}) button->setEnabled(false);
    QSize screen = desktop.ScreenSize();
    int top = screen.height() - kBottomGap;
    move(screen.width() - kWidth - kRightGap, top);
    show();
    for (int step = 0; step < kMostSteps; ++step) {
        // The window system tells the frame once the window shows, perhaps only during the slide.
        FitToFrame();
        top -= kStep;
        move(screen.width() - frameGeometry().width() - kRightGap, top);
        desktop.Pause(kStepPauseMs);
        screen = desktop.ScreenSize();
        const int target = screen.height() - frameGeometry().height() - kBottomGap;
        if (top - target <= kEndTolerance) break;
    }
    FitToFrame();
    screen = desktop.ScreenSize();
    move(screen.width() - frameGeometry().width() - kRightGap, screen.height() - frameGeometry().height() - kBottomGap);
    QCoreApplication::processEvents();
    for (QPushButton *button : {按钮1, 按钮2}) button->setEnabled(true);
    sliding_ = false;
}

void TaskDueWindow::FitToFrame() {
    const QSize frame = frameGeometry().size() - size();
    const QSize inside(kWidth - frame.width(), kHeight - frame.height());
    if (inside != size()) setFixedSize(inside);
}

void TaskDueWindow::resizeEvent(QResizeEvent *event) {
    DialogFrame::resizeEvent(event);
    if (!超文本浏览框1) return;   // not built yet
    // The web panel keeps to the bottom, the buttons above it; the content box takes the rest.
    超文本浏览框1->move(超文本浏览框1->x(), height() - 超文本浏览框1->height() - kPanelMargin);
    for (QPushButton *button : {按钮1, 按钮2}) button->move(button->x(), 超文本浏览框1->y() - button->height() - 8);
    编辑框1->resize(编辑框1->width(), std::max(20, 按钮1->y() - 6 - 编辑框1->y()));
}

void TaskDueWindow::OnTaskDueViewTodayClick() {
    MainWindow *main = TheMainWindow();
    if (main) main->ShowPage(Page::Tasks);
    // Set by the program: no tab change of the user's, so no fill of its own.
    if (TabControl *tabs = PageOf(Page::Tasks).tabs) tabs->setCurrentIndex(kUnfinishedTab);
    accept();
    if (main) main->BringToFront();
}

void TaskDueWindow::OnTaskDueViewTaskClick() {
    EditedTaskRecordNumber() = ReminderTaskRecordNumber();
    ShowTaskEditWindow();
    accept();
}

void TaskDueWindow::closeEvent(QCloseEvent *event) {
    if (sliding_) {
        event->ignore();
        return;
    }
    DialogFrame::closeEvent(event);
}

void TaskDueWindow::reject() {
    if (sliding_) return;
    DialogFrame::reject();
}

}   // namespace lhj
