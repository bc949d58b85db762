#include "app/AccountCreateWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/CoreRecords.h"
#include "app/LoginWindow.h"
#include "app/Program.h"
#include "security/Security.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {

void ShowMessage(const QString &text) { TheDesktop().MessageBox(text, mb::Ok, QString()); }

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, int x, int y) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit *MakeEdit(QWidget *parent, const QString &name, int y, bool password) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (password) edit->setEchoMode(QLineEdit::Password);
    edit->setGeometry(69, y, 192, 25);
    return edit;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &text, int x) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);   // Enter in a box clicks nothing
    button->setDefault(false);
    button->setGeometry(x, 120, 83, 27);
    return button;
}

}   // namespace

AccountCreateWindow::AccountCreateWindow(LoginWindow *login, QWidget *parent) : QDialog(parent), login_(login) {
    setObjectName(QStringLiteral("AccountCreateWindow"));
    setWindowTitle(QStringLiteral("用户注册"));
    setFixedSize(297, 191);
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("用户名:"), 21, 18);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 16, false);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("密码  :"), 21, 52);
    编辑框2 = MakeEdit(this, QStringLiteral("编辑框2"), 50, true);
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("确认密码:"), 10, 84);
    编辑框3 = MakeEdit(this, QStringLiteral("编辑框3"), 82, true);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("创建新用户"), 69);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("删除用户"), 176);
    connect(按钮1, &QPushButton::clicked, this, [this] { OnAccountCreateClick(); });
    connect(按钮2, &QPushButton::clicked, this, [this] { OnAccountDeleteClick(); });
    OnAccountCreateWindowCreated();
}

void AccountCreateWindow::OnAccountCreateWindowCreated() { UpdateAccountButtons(); }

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
        ShowMessage(QStringLiteral("以上内容不能为空"));
        return;
    }
    if (编辑框2->text() != 编辑框3->text()) {
        ShowMessage(QStringLiteral("两次输入密码不一样,请重新输入"));
        return;
    }
    // The program keeps one account; the disabled button is not the only guard.
    if (store.RecordCount() > 0) {
        UpdateAccountButtons();
        return;
    }
    const QString hash = HashPassword(编辑框2->text());
    if (hash.isEmpty() || !store.AddRecord({Value(编辑框1->text()), Value(hash)})) {
        ShowMessage(QStringLiteral("添加记录出错!"));
        return;
    }
    if (login_) login_->FillLoginAccount();
    ShowMessage(QStringLiteral("创建完毕"));
    accept();
}

void AccountCreateWindow::OnAccountDeleteClick() {
    if (!FindUserAccount(编辑框1->text())) {
        ShowMessage(QStringLiteral("用户名不存在"));
        return;
    }
    if (!CurrentAccountPasswordMatches(编辑框2->text())) {
        ShowMessage(QStringLiteral("密码错误"));
        return;
    }
    Store().DeleteRecord();
    Store().PurgeDeletedRecords();
    UpdateAccountButtons();
    ShowMessage(QStringLiteral("成功删除"));
    accept();
}

}   // namespace lhj
