#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/BasicSettings.h"
#include "app/CommitOnIdle.h"
#include "app/CoreRecords.h"
#include "app/GridSetUp.h"
#include "app/Hooks.h"
#include "app/LoginWindow.h"
#include "app/Program.h"
#include "text/Paths.h"
#include "ui/Banner.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"
#include "ui/Grid.h"
#include "ui/HtmlView.h"
#include "ui/TabControl.h"
#include "ui/Toolbar.h"
#include "ui/Tray.h"

namespace lhj {

namespace {

// Set at the start of the constructor and cleared in the destructor, so hooks that run while the
// window is still being built can already reach it through TheMainWindow.
MainWindow *g_mainWindow = nullptr;

const QString kCaption = QStringLiteral("岚衡记2009V4.1 专注于中小企业和家庭 信息化理财");
const QString kTrayTip = QStringLiteral("企业岚衡记2009");
// The grids' top edges depend on this height: a toolbar at y 42 ends at 68 and its grid starts at
// 70; on the stock tabs 35 + 26 = 61, with the grid at 64. A taller bar needs the grids moved
// down.
constexpr int kToolbarHeight = 26;

// Keeps layout differences usable as sizes in a small window: at a width of 300, W - 310 is -10
// and becomes 0.
int NotBelowZero(int value) { return std::max(0, value); }

// The hint beside a list's toolbar: grey text at the right.
void StyleHint(QLabel *label) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    label->setPalette(p);
}

// The picture at the top right: the program's name on a soft blue band.
QPixmap BannerPicture(QSize size) {
    // The text rectangles follow the width: at 234 the title runs from x 12 to 230 and the line
    // below from 14 to 232. Their heights are fixed, so another height would need new rectangles.
    return PaintBanner({.size = size,
                        .from = QColor(0x2f, 0x6f, 0xb5),
                        .to = QColor(0x7f, 0xb2, 0xe5),
                        .direction = Qt::Horizontal,
                        .cornerRadius = 8,
                        .titleRect = QRect(12, 4, size.width() - 16, 32),
                        .titlePixels = 22,
                        .lineRect = QRect(14, 34, size.width() - 16, 22),
                        .linePixels = 12});
}

// A toolbar picture: one character on a coloured rounded square.
QIcon GlyphIcon(const QString &glyph, const QColor &colour) {
    QPixmap pixmap(64, 64);
    // A new pixmap has undefined contents; without this fill the corners outside the rounded
    // square could show garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(36);
    font.setBold(true);
    painter.setFont(font);
    // The rectangle is 62 high, not 64, which centres the character at y 31, one pixel above the
    // middle of the square.
    painter.drawText(QRect(0, 0, 64, 62), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

}   // namespace

MainWindow *TheMainWindow() { return g_mainWindow; }

const PageHandle &PageOf(Page page) {
    static const PageHandle none;
    return g_mainWindow ? g_mainWindow->page(page) : none;
}

CoreState &TheCoreState() {
    static CoreState state;
    return state;
}

MainWindow::MainWindow(LoginWindow *login) : QWidget(nullptr, Qt::Window), login_(login) {
    g_mainWindow = this;
    setObjectName(QStringLiteral("MainWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(886, 616);
    laidOutSize_ = QSize(886, 616);
    BuildControls();
    BuildPages();
    BuildTray();
    ConnectPages();
    时钟1->start();
    超文本浏览框1->setAddress(BasicSettings().SidePanelAddress());
    // After a failed commit the list on screen may show changes that were dropped: it is filled
    // again from the files (the stock page's totals come from the ledger list too).
    SetRefillAfterFailedCommit([this] {
        const Page shown = Page(高级选择夹1->currentIndex());
        if (shown == Page::Stock) CallHook(HooksOf(Page::Ledger).refresh);
        CallHook(HooksOf(shown).refresh);
    });
    OnMainWindowCreated();
}

MainWindow::~MainWindow() {
    SetRefillAfterFailedCommit(nullptr);
    if (g_mainWindow == this) g_mainWindow = nullptr;
    if (LedgerGridRef() == 账务表格) LedgerGridRef() = nullptr;
}

// Takes the first icon that is not null: the login window's, the application's, then a standard
// one of the style. The tray and title bar thus get the same choice.
QIcon MainWindow::ProgramIcon() const {
    if (login_) {
        const QIcon icon = login_->windowIcon();
        if (!icon.isNull()) return icon;
    }
    if (!qApp->windowIcon().isNull()) return qApp->windowIcon();
    return style()->standardIcon(QStyle::SP_ComputerIcon);
}

void MainWindow::BuildControls() {
    外形框2 = MakeFrame(this, QStringLiteral("外形框2"), 16, 8, 376, 72);
    外形框2->setFrameShape(QFrame::NoFrame);
    工具条1 = MakeToolbar(外形框2, QStringLiteral("工具条1"), 5, -3, 380, 72, {});
    QFont song(QStringLiteral("宋体"));
    工具条1->setFont(song);
    const struct {
        const char *caption, *glyph;
        QRgb colour;
    } buttons[] = {
        {"流水账务", "账", 0x2f6fb5}, {"进 存 销", "销", 0xd9822b}, {"网址收藏", "网", 0x3c9d5d},
        {"记事本", "记", 0x8e5bb5},   {"电话本", "话", 0x2a9fa8},   {"数据管理", "数", 0x6b7785},
    };
    for (const auto &b : buttons) {
        const int index =
            工具条1->addButton(QString::fromUtf8(b.caption), GlyphIcon(QString::fromUtf8(b.glyph), QColor(b.colour)));
        工具条1->button(index)->setFixedWidth(60);
    }

    高级选择夹1 = MakeTabs(this, QStringLiteral("高级选择夹1"), 14, 82, 831, 456,
                           {QStringLiteral(" 提醒 "), QStringLiteral(" 电话本 "), QStringLiteral(" 网址收藏 "),
                            QStringLiteral(" 记事本 "), QStringLiteral(" 流水账 "), QStringLiteral("公司账务")});

    图片框1 = MakeLabel(this, QStringLiteral("图片框1"), QString(), 616, 8, 234, 60);
    图片框1->setPixmap(BannerPicture(QSize(234, 60)));

    外形框1 = MakeFrame(this, QStringLiteral("外形框1"), 592, 119, 248, 403);
    外形框1->setFrameShape(QFrame::StyledPanel);
    外形框1->setFrameShadow(QFrame::Sunken);
    超文本浏览框1 = Place(new HtmlView(外形框1), QStringLiteral("超文本浏览框1"), 16, 9, 225, 389);

    时钟1 = new QTimer(this);
    时钟1->setObjectName(QStringLiteral("时钟1"));
    时钟1->setInterval(1000);
}

void MainWindow::BuildPages() {
    const QRect tabsRect(8, 8, 562, 433);
    auto tabs = [&](QWidget *page, const char *name, const QStringList &titles) {
        return MakeTabs(page, QString::fromUtf8(name), tabsRect.x(), tabsRect.y(), tabsRect.width(), tabsRect.height(),
                        titles);
    };
    const QString sep;
    const QStringList bookItems = {sep, QStringLiteral("增加记录"), sep, QStringLiteral("分类管理"),
                                   sep, QStringLiteral("查找记录"), sep};

    // page 0: tasks
    QWidget *page = 高级选择夹1->page(0);
    任务选择夹 = tabs(page, "任务选择夹",
                      {QStringLiteral(" 今日任务 "), QStringLiteral(" 未完成任务 "), QStringLiteral(" 已完成任务 "),
                       QStringLiteral("  过期任务  ")});
    任务表格 = MakeGrid(page, QStringLiteral("任务表格"), 16, 48, 546, 384);
    // The button's place on page 0 lies under the side panel, which is a sibling of 高级选择夹1
    // and covers it; as a child of the window, laid over the panel, it can be clicked.
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("添加任务"), addTaskPlace_.x(), addTaskPlace_.y(),
                       76, 24);
    page->installEventFilter(this);

    // page 1: phone book
    page = 高级选择夹1->page(1);
    电话本选择夹 = tabs(page, "电话本选择夹", {QStringLiteral("常用联系")});
    工具条4 = MakeToolbar(page, QStringLiteral("工具条4"), 18, 42, 545, kToolbarHeight,
                          bookItems + QStringList{QStringLiteral("打印表格"), sep, QStringLiteral("excel"), sep});
    电话本表格 = MakeGrid(page, QStringLiteral("电话本表格"), 17, 70, 545, 362);

    // page 2: favourites
    page = 高级选择夹1->page(2);
    网址选择夹 = tabs(page, "网址选择夹", {QStringLiteral("常用网址")});
    工具条2 = MakeToolbar(page, QStringLiteral("工具条2"), 18, 42, 543, kToolbarHeight,
                          bookItems + QStringList{QStringLiteral("打印表格"), sep, QStringLiteral("EXCEL"), sep});
    网址表格 = MakeGrid(page, QStringLiteral("网址表格"), 19, 70, 543, 362);

    // page 3: notepad
    page = 高级选择夹1->page(3);
    记事本选择夹 = tabs(page, "记事本选择夹", {QStringLiteral("日常事务")});
    工具条3 = MakeToolbar(page, QStringLiteral("工具条3"), 19, 43, 544, kToolbarHeight,
                          bookItems + QStringList{QStringLiteral("打印此页"), sep, QStringLiteral("EXCEL")});
    记事本表格 = MakeGrid(page, QStringLiteral("记事本表格"), 18, 72, 544, 363);

    // page 4: ledger
    page = 高级选择夹1->page(4);
    账务选择夹 = tabs(page, "账务选择夹", {QStringLiteral("基本账务")});
    流水工具条 = MakeToolbar(page, QStringLiteral("流水工具条"), 19, 42, 543, kToolbarHeight,
                             {QStringLiteral("加账"), sep, QStringLiteral("显示"), sep, QStringLiteral("项目"), sep,
                              QStringLiteral("分类"), sep, QStringLiteral("结算"), sep, QStringLiteral("打印"), sep,
                              QStringLiteral("导出")});
    账务表格 = MakeGrid(page, QStringLiteral("账务表格"), 19, 70, 543, 360);

    // page 5: stock, each list on its own tab of 公司选择夹
    page = 高级选择夹1->page(5);
    公司选择夹 = tabs(page, "公司选择夹",
                      {QStringLiteral(" 售货记录 "), QStringLiteral(" 进货记录 "), QStringLiteral(" 库存管理 ")});
    const QString print = QStringLiteral("打印表格"), view = QStringLiteral("调整显示"),
                  excel = QStringLiteral("EXCEL");
    const QString moveHint = QStringLiteral("双击进行修改删除");
    QWidget *tab = 公司选择夹->controlPage(0);
    售工具条 = MakeToolbar(tab, QStringLiteral("售工具条"), 10, 35, 380, kToolbarHeight,
                           {QStringLiteral("商品售出"), sep, view, sep, print, sep, excel});
    售货提示 = MakeLabel(tab, QStringLiteral("售货提示"), moveHint, 400, 38, 150, 20);
    售货表格 = MakeGrid(tab, QStringLiteral("售货表格"), 8, 64, 546, 362);
    tab = 公司选择夹->controlPage(1);
    进工具条 = MakeToolbar(tab, QStringLiteral("进工具条"), 9, 35, 380, kToolbarHeight,
                           {QStringLiteral("增加库存"), sep, view, sep, print, sep, excel});
    进货提示 = MakeLabel(tab, QStringLiteral("进货提示"), moveHint, 400, 38, 150, 20);
    进货表格 = MakeGrid(tab, QStringLiteral("进货表格"), 8, 64, 546, 362);
    tab = 公司选择夹->controlPage(2);
    存工具条 = MakeToolbar(tab, QStringLiteral("存工具条"), 10, 35, 380, kToolbarHeight,
                           {QStringLiteral("库存分类"), sep, view, sep, print, sep, excel});
    库存提示 = MakeLabel(tab, QStringLiteral("库存提示"), QStringLiteral("双击查看明细,右击修改"), 400, 38, 150, 20);
    库存表格 = MakeGrid(tab, QStringLiteral("库存表格"), 9, 64, 545, 362);
    for (QLabel *hint : {售货提示, 进货提示, 库存提示}) StyleHint(hint);

    // The lists' column counts come from the window layout; SetUpGrids writes their headers.
    任务表格->setColumnCount(5);
    电话本表格->setColumnCount(5);
    账务表格->setColumnCount(7);
    记事本表格->setColumnCount(3);
    网址表格->setColumnCount(3);
    for (Grid *grid : {进货表格, 售货表格, 库存表格}) grid->setColumnCount(8);

    auto handle = [this](Page p, TabControl *tabs, std::initializer_list<PageList> lists) {
        PageHandle &h = pages_[size_t(p)];
        h.window = this;
        h.tabs = tabs;
        std::copy(lists.begin(), lists.end(), h.lists.begin());
    };
    handle(Page::Tasks, 任务选择夹, {{nullptr, 任务表格, nullptr}});
    pages_[size_t(Page::Tasks)].button = 按钮1;
    handle(Page::Contacts, 电话本选择夹, {{工具条4, 电话本表格, nullptr}});
    handle(Page::Bookmarks, 网址选择夹, {{工具条2, 网址表格, nullptr}});
    handle(Page::Notes, 记事本选择夹, {{工具条3, 记事本表格, nullptr}});
    handle(Page::Ledger, 账务选择夹, {{流水工具条, 账务表格, nullptr}});
    handle(Page::Stock, 公司选择夹,
           {{售工具条, 售货表格, 售货提示}, {进工具条, 进货表格, 进货提示}, {存工具条, 库存表格, 库存提示}});
}

void MainWindow::BuildTray() {
    TrayIcon = new Tray(this);
    QMenu *menu = TrayIcon->menu();
    // Makes a menu entry whose object name equals its caption and ties it to a member handler; the
    // returned action is kept so that it can be disabled later.
    auto item = [&](const char *caption, void (MainWindow::*handler)()) {
        QAction *action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromUtf8(caption));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    打开程序 = item("打开程序", &MainWindow::OnMainMenuOpenClick);
    备份还原 = item("备份还原", &MainWindow::OnMainMenuBackupClick);
    访问官网 = item("访问官网", &MainWindow::OnMainMenuVisitSiteClick);
    重新登陆 = item("重新登陆", &MainWindow::OnMainMenuReloginClick);
    退出程序 = item("退出程序", &MainWindow::OnMainMenuExitClick);
    // While another modal window is open the items that would destroy this window or open a
    // second settings window stay disabled.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        // Asked anew at every opening of the menu, because a modal window may have come or gone
        // since. 打开程序 and 访问官网 stay enabled.
        const bool may = TrayMenuMayAct();
        for (QAction *action : {备份还原, 重新登陆, 退出程序}) action->setEnabled(may);
    });
    connect(TrayIcon, &Tray::notified, this, &MainWindow::OnMainWindowTrayNotify);
}

void MainWindow::ConnectPages() {
    connect(工具条1, &Toolbar::clicked, this, &MainWindow::OnMainToolbarClick);
    connect(时钟1, &QTimer::timeout, this, [] { CallHook(Hooks().OnMainWindowTimer); });
    // Hooks are looked up at the time of the event, so a subsystem installed later still serves.
    for (size_t p = 0; p < kPageCount; ++p) {
        const PageHandle &h = pages_[p];
        auto hooks = [p]() -> PageHooks & { return Hooks().pages[p]; };
        connect(h.tabs, &TabControl::tabChanged, this, [hooks] { CallHook(hooks().tabChange); });
        connect(h.tabs, &TabControl::tabDoubleClicked, this, [hooks] { CallHook(hooks().tabExtraEvent); });
        if (h.button) connect(h.button, &QPushButton::clicked, this, [hooks] { CallHook(hooks().buttonClick); });
        for (size_t l = 0; l < kMaxPageLists; ++l) {
            const PageList &list = h.lists[l];
            auto listHooks = [hooks, l]() -> ListHooks & { return hooks().lists[l]; };
            if (list.toolbar)
                connect(list.toolbar, &Toolbar::clicked, this,
                        [listHooks](int index) { CallHook(listHooks().toolbarClick, index); });
            if (!list.grid) continue;
            connect(list.grid, &Grid::cellDoubleClicked, this, [listHooks] { CallHook(listHooks().gridDoubleClick); });
            connect(list.grid, &Grid::cellRightClicked, this, [listHooks] { CallHook(listHooks().gridRightClick); });
        }
    }
}

// Runs once, from the constructor and before the window is shown. The settings path is stored
// before the hooks and SetUpGrids run, so code called from them finds it set.
void MainWindow::OnMainWindowCreated() {
    setWindowTitle(kCaption);
    for (Toolbar *bar : {工具条1, 工具条2, 工具条3, 工具条4}) bar->setBackgroundColor(0xFFFFFF);
    setWindowIcon(ProgramIcon());
    TrayIcon->show(ProgramIcon(), kTrayTip);
    DefaultViewPath() = JoinPath(ProgramDirectory(), QStringLiteral("/默认显示.ini"));
    CallHook(Hooks().AddCategoryTabsAll);
    // While this is set RunLayout returns at once, so nothing started by SetUpGrids can begin a
    // layout halfway through. A size change missed here is picked up by the check after the first
    // show.
    layingOut_ = true;
    SetUpGrids();
    layingOut_ = false;
    // Index 0 is 流水账务, so the window starts on page 4 with CurrentBookName "账务" and a refreshed
    // ledger.
    OnMainToolbarClick(0);
}

void MainWindow::OnMainToolbarClick(int index) {
    const QString caption = 工具条1->itemCaption(index);
    // Each book's button shows its page, names its book and refreshes its list; "进 存 销"
    // refreshes the ledger list first.
    const struct {
        const char *caption;
        Page page;
        const QString &book;
    } books[] = {
        {"流水账务", Page::Ledger, BookName::Ledger},       {"进 存 销", Page::Stock, BookName::Stock},
        {"网址收藏", Page::Bookmarks, BookName::Bookmarks}, {"记事本", Page::Notes, BookName::Notes},
        {"电话本", Page::Contacts, BookName::Contacts},
    };
    for (const auto &b : books) {
        if (caption != QString::fromUtf8(b.caption)) continue;
        高级选择夹1->setCurrentIndex(int(b.page));
        CurrentBookName() = b.book;
        if (b.page == Page::Stock) CallHook(HooksOf(Page::Ledger).refresh);
        CallHook(HooksOf(b.page).refresh);
        return;
    }
    if (caption == QStringLiteral("数据管理")) CallHook(Hooks().OpenSettingsWindow);
}

void MainWindow::OnMainWindowResized() {
    const int W = width(), H = height();
    高级选择夹1->resize(NotBelowZero(W - 35), NotBelowZero(H - 130));
    图片框1->move(W - 250, 图片框1->y());
    外形框1->setGeometry(W - 280, 外形框1->y(), 外形框1->width(), NotBelowZero(H - 180));
    任务选择夹->resize(NotBelowZero(W - 310), NotBelowZero(H - 150));
    const QSize tabs = 任务选择夹->size();
    const QSize list(NotBelowZero(tabs.width() - 20), NotBelowZero(tabs.height() - 70));
    任务表格->resize(list);
    for (auto [t, g] : {std::pair{账务选择夹, 账务表格}, std::pair{电话本选择夹, 电话本表格},
                        std::pair{记事本选择夹, 记事本表格}, std::pair{网址选择夹, 网址表格}}) {
        t->resize(tabs);
        g->resize(list);
    }
    addTaskPlace_.setX(W - 按钮1->width() - 35);
    PlaceAddTaskButton();
    超文本浏览框1->resize(超文本浏览框1->width(), NotBelowZero(外形框1->height() - 20));
    公司选择夹->resize(tabs);
    for (Grid *g : {进货表格, 售货表格, 库存表格}) g->resize(list);
    SetUpGrids();
}

// Lays the window out for its current size once; a resize arriving meanwhile (a reminder window
// may open inside the task fill) is applied afterwards, never nested.
void MainWindow::RunLayout() {
    if (layingOut_) return;
    layingOut_ = true;
    while (size() != laidOutSize_) {
        // Stored before the layout, not after. If the window goes from 1000 to 1100 wide during
        // OnMainWindowResized, the nested call returns at the guard, the loop sees the difference
        // and lays out once more; storing it afterwards would lose that change.
        laidOutSize_ = size();
        OnMainWindowResized();
    }
    layingOut_ = false;
}

// 按钮1 at its place on page 0, above the side panel, shown while page 0 is the current page.
void MainWindow::PlaceAddTaskButton() {
    QWidget *page = 高级选择夹1->page(int(Page::Tasks));
    按钮1->move(page->mapTo(this, addTaskPlace_));
    按钮1->setVisible(!page->isHidden());
    按钮1->raise();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    // Page 0 shows, hides, moves or changes size with 高级选择夹1: the button follows it.
    if (watched == 高级选择夹1->page(int(Page::Tasks))) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            PlaceAddTaskButton();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The first show is not a resize: the design layout stands until the size really changes.
    if (shown_ && !closing_) RunLayout();
}

void MainWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    PlaceAddTaskButton();
    if (!shown_) {
        shown_ = true;
        // The window system may have given another size on the way to the first show.
        QTimer::singleShot(0, this, [this] { RunLayout(); });
    }
}

void MainWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // Minimising arrives here as a state change. Restoring and maximising do too, and
    // OnMainWindowMoved ignores them by testing the minimised flag.
    if (event->type() == QEvent::WindowStateChange) OnMainWindowMoved();
}

void MainWindow::OnMainWindowMoved() {
    if (!(windowState() & Qt::WindowMinimized)) return;
    // Without a tray the window stays minimised in the task bar, where it can be reached. So it
    // does while another modal window is open: that window blocks the tray icon's clicks, so a
    // hidden window could never be shown again (and every later start would be refused).
    if (!TheDesktop().IsTrayAvailable() || !TrayMenuMayAct()) return;
    TrayIcon->show(ProgramIcon(), kTrayTip);
    // Hidden once the state change has been handled, so that showing it again restores it.
    QTimer::singleShot(0, this, [this] {
        // Tested again because the window may have been restored, or a modal window opened,
        // between the state change and this timer.
        if ((windowState() & Qt::WindowMinimized) && TrayMenuMayAct()) hide();
    });
}

void MainWindow::ShowPage(Page p) { 高级选择夹1->setCurrentIndex(int(p)); }

void MainWindow::BringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MainWindow::OnMainWindowTrayNotify(int code) {
    if (code == 1 || code == 2) {
        BringToFront();
    } else if (code == 3) {
        TrayIcon->popUpMenu();
    }
}

bool MainWindow::TrayMenuMayAct() const {
    QWidget *modal = QApplication::activeModalWidget();
    // MainWindow is itself shown as a modal window, so finding it here is the normal case and does
    // not count as being blocked.
    return !modal || modal == this;
}

void MainWindow::OnMainMenuOpenClick() {
    show();
    // Unlike a click on the icon, this also clears the maximised and full-screen states, so the
    // window comes back at its normal size.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    raise();
    activateWindow();
}

void MainWindow::OnMainMenuBackupClick() {
    // Repeats the test made when the menu opened, since a modal window may have appeared while the
    // menu was up.
    if (!TrayMenuMayAct()) return;
    CallHook(Hooks().OpenSettingsWindow);
}

void MainWindow::OnMainMenuVisitSiteClick() {
    const QString address = BasicSettings().HomePageAddress();
    // Only an http or https address with a host is handed to the browser; nothing else.
    if (!CheckedWebAddress(address).isEmpty()) TheDesktop().OpenAddress(address);
}

void MainWindow::OnMainMenuReloginClick() {
    if (!TrayMenuMayAct() || closing_) return;
    RecordStore &store = Store();
    store.SelectRecordFile(UserAccount::Alias);
    store.GoFirstRecord();
    // An empty account file is past its last record: nothing is written then.
    if (!store.IsPastLastRecord()) {
        store.WriteField(UserAccount::Remember, Value(QString()));
        store.WriteField(UserAccount::AutoLogin, Value(QString()));
    }
    CommitChanges(store);
    closing_ = true;
    hide();
    deleteLater();   // no close query: the login's wait returns once this window is gone
    if (login_) login_->ShowForRelogin();
}

// Schedules both windows for deletion. This one's destruction releases the waiting login handler,
// after which the login window can go too and the application quits.
void MainWindow::OnMainMenuExitClick() {
    if (!TrayMenuMayAct() || closing_) return;
    closing_ = true;
    if (login_) login_->EndProgram();
    hide();
    deleteLater();
}

// Agrees to every close and ends the program with it, so the close box acts like 退出程序, not like
// 重新登陆.
bool MainWindow::OnMainWindowCloseQuery() {
    closing_ = true;
    if (login_) login_->EndProgram();
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // Accepting without further action avoids a second EndProgram and a second deletion request.
    if (closing_) {   // already on its way out
        event->accept();
        return;
    }
    if (OnMainWindowCloseQuery()) {
        event->accept();
        // An accepted close merely hides the window, as WA_DeleteOnClose is off. Without this call
        // `destroyed` would not be emitted and OpenMainWindowModal would keep waiting.
        deleteLater();
    } else {
        event->ignore();
    }
}

void OpenMainWindowModal(LoginWindow *login) {
    // The window deletes itself, so a guarded pointer is used, which turns null when that happens
    // and is not deleted here.
    QPointer<MainWindow> window = new MainWindow(login);
    if (!window) return;
    QEventLoop loop;
    // Connected before show so that an early destruction is not missed. The signal comes after
    // ~MainWindow has run, so TheMainWindow no longer returns this window when the wait ends.
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Modal over a window hierarchy of its own: the hidden login window waits, while the tray
    // icon (a window of its own) still takes clicks, so 管理 pops up while the window shows.
    window->setWindowModality(Qt::WindowModal);
    window->show();
    // If the window is already gone after show, the loop must not start: a quit sent before exec
    // has no effect, and the wait would not end.
    if (window) loop.exec();
}

}   // namespace lhj
