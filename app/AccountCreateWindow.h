#pragma once
// AccountCreateWindow "用户注册": creates the single local account while login.edb holds none,
// deletes it while one exists. Opened modally by 创建账号 of LoginWindow.
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class LoginWindow;

class AccountCreateWindow : public DialogFrame {
    Q_OBJECT
public:
    // `login` is refilled after a creation (may be null in tests).
    explicit AccountCreateWindow(LoginWindow *login, QWidget *parent = nullptr);

    QLabel *标签1;
    QLineEdit *编辑框1;   // account name
    QLabel *标签2;
    QLineEdit *编辑框2;   // password
    QLabel *标签3;
    QLineEdit *编辑框3;   // password again
    QPushButton *按钮1;   // 创建新用户
    QPushButton *按钮2;   // 删除用户

    void OnAccountCreateWindowCreated();
    void UpdateAccountButtons();
    void OnAccountCreateClick();
    void OnAccountDeleteClick();

private:
    LoginWindow *login_;
};

}   // namespace lhj
