#pragma once
// MainWindow: the frame of every record book. Six pages on 高级选择夹1 (tasks, phone book,
// favourites, notepad, ledger, stock), the main toolbar 工具条1, the side panel with its web page,
// the tray icon with the menu 管理, and the layout that follows the window's size.
#include <QString>
#include <QWidget>
#include <array>

#include "app/CoreState.h"
#include "app/Pages.h"

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace lhj {

class Grid;
class HtmlView;
class LoginWindow;
class TabControl;
class Toolbar;
class Tray;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window at its design size and runs OnMainWindowCreated. `login` (may be null in
    // tests) is the login window that opened it; its icon is the tray icon's.
    explicit MainWindow(LoginWindow *login = nullptr);
    ~MainWindow() override;

    // The frame's controls, named as the window names them. The controls of the six pages are
    // private: subsystems reach them through page(), tests through their names.
    QFrame *外形框2;
    Toolbar *工具条1;
    TabControl *高级选择夹1;
    QLabel *图片框1;
    QFrame *外形框1;
    HtmlView *超文本浏览框1;
    QTimer *时钟1;   // 1000 ms: OnMainWindowTimer
    // tray icon and its menu 管理
    Tray *TrayIcon;
    QAction *打开程序;
    QAction *备份还原;
    QAction *访问官网;
    QAction *重新登陆;
    QAction *退出程序;

    LoginWindow *loginWindow() const { return login_; }

    // The handle of one page: its tab control, lists and button.
    const PageHandle &page(Page p) const { return pages_[size_t(p)]; }

    // Handlers.
    void OnMainWindowCreated();
    void OnMainToolbarClick(int index);
    void OnMainWindowResized();
    void OnMainWindowMoved();
    void OnMainWindowTrayNotify(int code);
    bool OnMainWindowCloseQuery();
    void OnMainMenuOpenClick();
    void OnMainMenuBackupClick();
    void OnMainMenuVisitSiteClick();
    void OnMainMenuReloginClick();
    void OnMainMenuExitClick();

    // Whether the tray menu may act: not while another modal window is open over MainWindow.
    bool TrayMenuMayAct() const;

    // For the task reminder: shows page `p` of 高级选择夹1; shows the window (also when it is
    // hidden in the tray or not shown yet), restores it from minimised, raises and activates it.
    void ShowPage(Page p);
    void BringToFront();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // page 0 " 提醒 "
    TabControl *任务选择夹;
    Grid *任务表格;
    QPushButton *按钮1;
    // page 1 " 电话本 "
    TabControl *电话本选择夹;
    Toolbar *工具条4;
    Grid *电话本表格;
    // page 2 " 网址收藏 "
    TabControl *网址选择夹;
    Toolbar *工具条2;
    Grid *网址表格;
    // page 3 " 记事本 "
    TabControl *记事本选择夹;
    Toolbar *工具条3;
    Grid *记事本表格;
    // page 4 " 流水账 "
    TabControl *账务选择夹;
    Toolbar *流水工具条;
    Grid *账务表格;
    // page 5 "公司账务"
    TabControl *公司选择夹;
    Toolbar *售工具条;
    Grid *售货表格;
    Toolbar *进工具条;
    Grid *进货表格;
    Toolbar *存工具条;
    Grid *库存表格;
    QLabel *售货提示;
    QLabel *进货提示;
    QLabel *库存提示;

    std::array<PageHandle, kPageCount> pages_;

    void BuildControls();
    void BuildPages();
    void BuildTray();
    void ConnectPages();
    void RunLayout();
    void PlaceAddTaskButton();
    QIcon ProgramIcon() const;

    LoginWindow *login_;
    bool shown_ = false;
    bool layingOut_ = false;
    bool closing_ = false;
    QSize laidOutSize_;
    // 按钮1's place in the coordinates of page 0. The button is a child of the window itself so
    // that it lies above the side panel 外形框1; it shows while page 0 does.
    QPoint addTaskPlace_{750, 8};
};

// The MainWindow that is open, or nullptr.
MainWindow *TheMainWindow();
// Opens a new MainWindow modally over the (hidden) login window and returns when it is gone:
// closed by its close box, 退出程序 or 重新登陆.
void OpenMainWindowModal(LoginWindow *login);

}   // namespace lhj
