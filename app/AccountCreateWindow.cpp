/*
 * Runs the dialog that creates or deletes the account record. Each handler checks the input first
 * and, when a check stops it, returns with the dialog still open. Once the store has been changed,
 * the handler commits through ShowNoteWhenSaved and closes the dialog with accept(). The record
 * count decides which of the two buttons can be clicked.
 */
#include "app/AccountCreateWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/CommitOnIdle.h"
#include "app/CoreRecords.h"
#include "app/LoginWindow.h"
#include "app/Program.h"
#include "security/Security.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"

namespace lhj {

AccountCreateWindow::AccountCreateWindow(LoginWindow *login, QWidget *parent)
    : DialogFrame(parent, QStringLiteral("用户注册"), 297, 191), login_(login) {
    setObjectName(QStringLiteral("AccountCreateWindow"));
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("用户名:"), 21, 18, kFitText, kFitText);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 69, 16, 192, 25);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("密码  :"), 21, 52, kFitText, kFitText);
    编辑框2 = MakeEdit(this, QStringLiteral("编辑框2"), 69, 50, 192, 25);
    编辑框2->setEchoMode(QLineEdit::Password);
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("确认密码:"), 10, 84, kFitText, kFitText);
    编辑框3 = MakeEdit(this, QStringLiteral("编辑框3"), 69, 82, 192, 25);
    编辑框3->setEchoMode(QLineEdit::Password);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("创建新用户"), 69, 120, 83, 27);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("删除用户"), 176, 120, 83, 27);
    connect(按钮1, &QPushButton::clicked, this, [this] { OnAccountCreateClick(); });
    connect(按钮2, &QPushButton::clicked, this, [this] { OnAccountDeleteClick(); });
    // Runs last because it enables and disables buttons that must exist by then.
    OnAccountCreateWindowCreated();
}

void AccountCreateWindow::OnAccountCreateWindowCreated() { UpdateAccountButtons(); }

// Exactly one button ends up enabled: with 0 records only 创建新用户, with 1 or more only 删除用户. Calling
// this also leaves the account file selected in the shared store.
void AccountCreateWindow::UpdateAccountButtons() {
    Store().SelectRecordFile(UserAccount::Alias);
    const bool hasAccount = Store().RecordCount() > 0;
    按钮2->setEnabled(hasAccount);
    按钮1->setEnabled(!hasAccount);
}

void AccountCreateWindow::OnAccountCreateClick() {
    RecordStore &store = Store();
    store.SelectRecordFile(UserAccount::Alias);
    if (编辑框1->text().isEmpty() || 编辑框2->text().isEmpty() || 编辑框3->text().isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("以上内容不能为空"));
        return;
    }
    if (编辑框2->text() != 编辑框3->text()) {
        TheDesktop().MessageBox(QStringLiteral("两次输入密码不一样,请重新输入"));
        return;
    }
    // The program keeps one account; the disabled button is not the only guard.
    if (store.RecordCount() > 0) {
        // A record turned up although the button was clickable, so only the button states are
        // brought up to date and nothing is added.
        UpdateAccountButtons();
        return;
    }
    // An empty hash counts as a failure and stops before AddRecord, so an account is never stored
    // without a password hash.
    const QString hash = HashPassword(编辑框2->text());
    // The values go in by position and must follow UserAccount::Index: name first, then password.
    // 记住密码 and 自动登陆 get no value here.
    if (hash.isEmpty() || !store.AddRecord({Value(编辑框1->text()), Value(hash)})) {
        TheDesktop().MessageBox(QStringLiteral("添加记录出错!"));
        return;
    }
    if (login_) login_->FillLoginAccount();
    ShowNoteWhenSaved(QStringLiteral("创建完毕"));
    accept();
}

// The name is looked up before the password is compared, and the second password box plays no part
// in a deletion.
void AccountCreateWindow::OnAccountDeleteClick() {
    if (!FindUserAccount(编辑框1->text())) {
        TheDesktop().MessageBox(QStringLiteral("用户名不存在"));
        return;
    }
    if (!CurrentAccountPasswordMatches(编辑框2->text())) {
        TheDesktop().MessageBox(QStringLiteral("密码错误"));
        return;
    }
    // DeleteRecord takes no argument and works on the store's current record, so nothing that
    // moves the store may come between the lookup, the password check and this call.
    Store().DeleteRecord();
    Store().PurgeDeletedRecords();
    UpdateAccountButtons();
    ShowNoteWhenSaved(QStringLiteral("成功删除"));
    accept();
}

}   // namespace lhj
