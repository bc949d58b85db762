/*
 * Builds the form for a new task and stores what it holds as one record. A click on the button
 * passes through checks in turn: content present, both times readable, record added. A failure at
 * any of them shows a message and returns with the window still open and the input in place. Only
 * after the record is stored does the window close and the task list get filled again.
 */
#include "tasks/TaskAddWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/CommitOnIdle.h"
#include "app/Program.h"
#include "tasks/TaskList.h"
#include "tasks/TaskTimeText.h"
#include "text/Conversions.h"
#include "ui/Controls.h"
#include "ui/DateBox.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {

// `last` is included: NumberItems(23) gives 24 items, "0" to "23", without leading zeros.
QStringList NumberItems(int last) {
    QStringList items;
    for (int n = 0; n <= last; ++n) items << ToText(n);
    return items;
}

}   // namespace

TaskAddWindow::TaskAddWindow(QWidget *parent) : DialogFrame(parent, QStringLiteral("任务管理"), 396, 256) {
    const QStringList hours = NumberItems(23), sixty = NumberItems(59);
    // One reading of the clock serves both date boxes, so they open on the same day even around
    // midnight; the time of day is cut off because the lists hold it.
    const DateTime today = DatePart(CurrentDateTime());
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("开始时间:"), 12, 18, 62);
    日期框1 = MakeDateBox(this, QStringLiteral("日期框1"), 76, 16, 124);
    组合框1 = MakeList(this, QStringLiteral("组合框1"), hours, 206, 16, 44);
    标签4 = MakeLabel(this, QStringLiteral("标签4"), QStringLiteral("时"), 252, 18, 14);
    组合框2 = MakeList(this, QStringLiteral("组合框2"), sixty, 268, 16, 44);
    标签5 = MakeLabel(this, QStringLiteral("标签5"), QStringLiteral("分"), 314, 18, 14);
    组合框3 = MakeList(this, QStringLiteral("组合框3"), sixty, 330, 16, 44);
    标签6 = MakeLabel(this, QStringLiteral("标签6"), QStringLiteral("秒"), 376, 18, 14);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("结束时间:"), 12, 50, 62);
    日期框2 = MakeDateBox(this, QStringLiteral("日期框2"), 76, 48, 124);
    组合框4 = MakeList(this, QStringLiteral("组合框4"), hours, 206, 48, 44);
    标签9 = MakeLabel(this, QStringLiteral("标签9"), QStringLiteral("时"), 252, 50, 14);
    组合框5 = MakeList(this, QStringLiteral("组合框5"), sixty, 268, 48, 44);
    标签8 = MakeLabel(this, QStringLiteral("标签8"), QStringLiteral("分"), 314, 50, 14);
    组合框6 = MakeList(this, QStringLiteral("组合框6"), sixty, 330, 48, 44);
    标签7 = MakeLabel(this, QStringLiteral("标签7"), QStringLiteral("秒"), 376, 50, 14);
    日期框1->setValue(today);
    日期框2->setValue(today);
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("任务内容:"), 12, 82, 62);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 76, 80, 256);
    编辑框3 = MakeTextBox(this, QStringLiteral("编辑框3"), 76, 112, 256, 81);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("添加"), 160, 208, 88, 28);

    connect(按钮1, &QPushButton::clicked, this, &TaskAddWindow::OnTaskAddClick);
    // Called last, when the controls exist and the button is connected, so code added to it may
    // use them all.
    OnTaskAddWindowCreated();
}

void TaskAddWindow::OnTaskAddWindowCreated() {}

void TaskAddWindow::OnTaskAddClick() {
    if (编辑框3->toPlainText().isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("任务内容不能为空"));
        return;
    }
    // The lists' shown texts are passed on, not their positions. Both times are read before either
    // is tested, so one message covers a bad start, a bad due time or both.
    const auto start =
        ReadTaskTime(日期框1->value(), 组合框1->currentText(), 组合框2->currentText(), 组合框3->currentText());
    const auto due =
        ReadTaskTime(日期框2->value(), 组合框4->currentText(), 组合框5->currentText(), 组合框6->currentText());
    if (!start || !due) {
        TheDesktop().MessageBox(kUnreadableTaskTime);
        return;
    }
    RecordStore &store = Store();
    store.SelectRecordFile(TaskRecord::Alias);
    // The values go in by position, not by name as in the stock files: start, due, title, content,
    // state. A change to the stored order of the task fields must be made here too. Only the title
    // is put through SingleLine; the content is stored as typed.
    if (!store.AddRecord({Value(*start), Value(*due), Value(SingleLine(编辑框1->text())), Value(编辑框3->toPlainText()),
                          Value(TaskState::Unfinished)})) {
        TheDesktop().MessageBox(QStringLiteral("添加记录出错!"));
        return;
    }
    ShowNoteWhenSaved(QStringLiteral("操作已成功"));
    // Closing comes before the refill because a fill can raise a due reminder, which should not
    // meet this window still open. The call returns here, and nothing after it touches the
    // controls.
    accept();
    FillTaskList();
}

}   // namespace lhj
