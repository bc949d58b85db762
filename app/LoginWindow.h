#pragma once
// LoginWindow: the start window. Its creation reads 基本.ini, refuses a second instance, opens
// the record store, switches the skin on, shows the account name and restores a remembered
// password; confirming logs the single local account in and opens MainWindow modally. The
// program ends when this window is destroyed.
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class LoginWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window (416 x 264) with its controls and runs OnLoginWindowCreated. When that
    // ends the program (another instance runs), IsEnding() is true and the window must not be
    // shown: it deletes itself once the event loop runs.
    explicit LoginWindow(QWidget *parent = nullptr);
    ~LoginWindow() override;

    // Controls, named as the window names them.
    QLabel *图片框1;
    QLabel *标签1;
    QComboBox *组合框1;
    QLabel *标签2;
    QLineEdit *编辑框1;
    QCheckBox *选择框2;   // 记住密码
    QCheckBox *选择框1;   // 简洁高速模式
    QPushButton *按钮1;   // 确认登陆
    QPushButton *按钮2;   // 创建账号

    // Start-up and login.
    void OnLoginWindowCreated();
    void LoadFastModeSetting();
    // False (after the message, with the program ending) when another instance runs: a
    // same-user process of the same executable started earlier, or the data folder locked.
    bool CheckSingleInstance();
    void FillLoginAccount();
    void RestoreRememberedPassword();
    void OnLoginConfirmClick();
    void OnLoginPasswordKeyDown(int keyCode);
    void OnLoginFastModeClick();
    void OnLoginCreateAccountClick();

    // Ends the program: the window is deleted later, which quits the application. Called while
    // the login handler waits in the main window, the deletion follows once that window's loop
    // has ended and the handler has returned.
    void EndProgram();
    bool IsEnding() const { return ending_; }
    // Re-login: shows the window again with 记住密码 unchecked, the account and password boxes
    // as they were, the skin as it is.
    void ShowForRelogin();

    static const QString Caption;   // "岚衡记2009V4.1 专注于中小企业和家庭 信息化理财"

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();

    bool ending_ = false;
    int loginDepth_ = 0;   // OnLoginConfirmClick frames waiting in the main window
};

// UserAccount look-up shared by the login and the account window: selects 登陆, goes to the first
// record and finds the first account whose 用户名 equals `name` (text equality); that account is
// then current. False when there is none (also when login.edb is not open).
bool FindUserAccount(const QString &name);
// The typed password checked against the current account's 密码.
bool CurrentAccountPasswordMatches(const QString &password);

}   // namespace lhj
