#include "ledger/LedgerAddWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include "app/CommitOnIdle.h"
#include "app/ModalWindow.h"
#include "app/Program.h"
#include "ledger/CalculatorWindow.h"
#include "ledger/LedgerItemWindow.h"
#include "ledger/LedgerList.h"
#include "ledger/LedgerState.h"
#include "text/Conversions.h"
#include "ui/Controls.h"
#include "ui/DateBox.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {
QPointer<LedgerAddWindow> g_openAddWindow;

}   // namespace

LedgerAddWindow::LedgerAddWindow(QWidget *parent) : DialogFrame(parent, QStringLiteral("添加记录"), 272, 302) {
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("所属分类:"), 12, 14, 66);
    分类框 = MakeEdit(this, QStringLiteral("分类框"), 80, 12, 180);
    分类框->setReadOnly(true);
    标签7 = MakeLabel(this, QStringLiteral("标签7"), QStringLiteral("日期时间:"), 12, 44, 66);
    日期框1 = MakeDateBox(this, QStringLiteral("日期框1"), 80, 42, 180);
    日期框1->setValue(CurrentDateTime());
    标签4 = MakeLabel(this, QStringLiteral("标签4"), QStringLiteral("操作性质:"), 12, 74, 66);
    性质框 = MakeList(this, QStringLiteral("性质框"), {EntryNature::In, EntryNature::Out}, 80, 72, 180);
    性质框->setCurrentIndex(0);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("项目名称:"), 12, 104, 66);
    项目框 = MakeEditableCombo(this, QStringLiteral("项目框"), 80, 102, 150);
    按钮3 = MakeButton(this, QStringLiteral("按钮3"), QString(), 234, 102, 26, 22);
    按钮3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    按钮3->setToolTip(QStringLiteral("账务项目管理"));
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("操作金额:"), 12, 134, 66);
    金额框 = MakeAmountEdit(this, QStringLiteral("金额框"), 80, 132, 150);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QString(), 234, 132, 26, 22);
    按钮2->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    按钮2->setToolTip(QStringLiteral("快捷计算"));
    标签5 = MakeLabel(this, QStringLiteral("标签5"), QStringLiteral("相关备注:"), 12, 164, 66);
    备注框 = MakeTextBox(this, QStringLiteral("备注框"), 80, 162, 180, 92);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("确定"), 80, 264, 90, 28);
    标签6 = MakeLabel(this, QStringLiteral("标签6"), QString(), 178, 268, 84);

    connect(按钮1, &QPushButton::clicked, this, &LedgerAddWindow::OnLedgerAddConfirmClick);
    connect(按钮3, &QPushButton::clicked, this, &LedgerAddWindow::OnLedgerAddItemsClick);
    connect(按钮2, &QPushButton::clicked, this, &LedgerAddWindow::OnLedgerAddCalculatorClick);
    connect(this, &QDialog::finished, this, &LedgerAddWindow::OnLedgerAddWindowClosed);

    g_openAddWindow = this;
    OnLedgerAddWindowCreated();
}

LedgerAddWindow::~LedgerAddWindow() {
    // Clears the pointer only while it still names this window; if another one has registered
    // since, its entry must survive this destructor.
    if (g_openAddWindow == this) g_openAddWindow = nullptr;
}

LedgerAddWindow *LedgerAddWindow::OpenWindow() { return g_openAddWindow.data(); }

void LedgerAddWindow::OnLedgerAddWindowCreated() {
    // Read once at opening: every entry added from this window goes to the category shown here,
    // and the item list is chosen by the same text.
    分类框->setText(GetCurrentLedgerCategory());
    FillItemComboForCategory(项目框, 分类框->text());
}

void LedgerAddWindow::OnLedgerAddConfirmClick() {
    RecordStore &store = Store();
    store.SelectRecordFile(LedgerEntry::Alias);
    if (项目框->currentText().isEmpty() || 金额框->text().isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("项目和金额不能为空"));
        return;
    }
    const FieldValues entry = {
        Value(分类框->text()),        Value(DatePart(日期框1->value())),   Value(项目框->currentText()),
        Value(性质框->currentText()), Value(TextToNumber(金额框->text())), Value(备注框->toPlainText()),
        Value(EntryState::Normal)};
    if (!store.AddRecord(entry)) {
        TheDesktop().MessageBox(QStringLiteral("添加记录出错!"));
        return;
    }
    // Saved before it is shown as done: a failed save is told instead (the list filled again).
    if (!CommitChanges(store)) return;
    ListAddedLedgerEntry();
    ShowSuccessNote(标签6, QStringLiteral("操作已成功"));
}

void LedgerAddWindow::OnLedgerAddItemsClick() { OpenLedgerItemWindow(); }

void LedgerAddWindow::OnLedgerAddCalculatorClick() { OpenCalculatorWindow(金额框, this); }

void LedgerAddWindow::OnLedgerAddWindowClosed() {
    // Runs on the finished signal, so Esc and the close box lead here too. The pointer is cleared
    // first, so OpenWindow() returns nullptr during the refresh.
    g_openAddWindow = nullptr;
    RefreshLedgerGrid();
}

void OpenLedgerAddWindow() { RunModalWindow(new LedgerAddWindow(ModalWindowParent())); }

}   // namespace lhj
