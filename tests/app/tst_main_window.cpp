// MainWindow driven as a user drives it: its controls and places, the main toolbar, the layout
// on resize, minimising to the tray, the tray codes and menu, the side panel and closing.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "app/GridSetUp.h"
#include "app/MainWindow.h"
#include "app/MainWindowFixture.h"
#include "support/Modal.h"
#include "text/IniFile.h"
#include "ui/Grid.h"
#include "ui/HtmlView.h"
#include "ui/TabControl.h"
#include "ui/Toolbar.h"
#include "ui/Tray.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// A null widget gives an empty rectangle, so a comparison fails with a readable message instead of
// crashing.
QRect Geometry(QWidget *w) { return w ? w->geometry() : QRect(); }

// Widths as text, so that one comparison covers all columns and a failure names the first one that
// differs.
QStringList ColumnWidths(const Grid *grid) {
    QStringList widths;
    for (int c = 0; c < grid->columnCount(); ++c) widths << QString::number(grid->columnWidth(c));
    return widths;
}

// Row 0 of a grid is its header. Data starts at row 1, and a rowCount() of 1 therefore means an
// empty list.
QStringList HeaderRow(const Grid *grid) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c) cells << grid->cellText(0, c);
    return cells;
}

QStringList Titles(const TabControl *tabs) {
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabTitle(i);
    return titles;
}

// Separators are items with an index of their own, shown here as "|". In the ledger bar 加账 is 0,
// the separator 1 and 显示 2, and button() and the click hooks count the same way.
QStringList Captions(const Toolbar *bar) {
    QStringList captions;
    for (int i = 0; i < bar->itemCount(); ++i)
        captions << (bar->isSeparator(i) ? QStringLiteral("|") : bar->itemCaption(i));
    return captions;
}

}   // namespace

// The fixture comes first in each test and supplies the program, the settings file, a scripted
// desktop and the list f.calls, in which its hooks note what the window asked for. A test that
// replaces a hook has to add to f.calls itself if it wants the call listed.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void controlsCarryTheirNamesAndPlaces() {
        MainWindowFixture f;
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("岚衡记2009V4.1 专注于中小企业和家庭 信息化理财"));
        QCOMPARE(w.size(), QSize(886, 616));
        QCOMPARE(TheMainWindow(), &w);
        // Each rectangle is relative to the control's own parent, so controls on different pages
        // may have the same numbers.
        const struct {
            const char *name;
            QRect place;
        } places[] = {
            {"外形框2", {16, 8, 376, 72}},     {"工具条1", {5, -3, 380, 72}},      {"高级选择夹1", {14, 82, 831, 456}},
            {"图片框1", {616, 8, 234, 60}},    {"外形框1", {592, 119, 248, 403}},  {"超文本浏览框1", {16, 9, 225, 389}},
            {"任务选择夹", {8, 8, 562, 433}},  {"任务表格", {16, 48, 546, 384}},   {"电话本选择夹", {8, 8, 562, 433}},
            {"工具条4", {18, 42, 545, 26}},    {"电话本表格", {17, 70, 545, 362}}, {"网址选择夹", {8, 8, 562, 433}},
            {"工具条2", {18, 42, 543, 26}},    {"网址表格", {19, 70, 543, 362}},   {"记事本选择夹", {8, 8, 562, 433}},
            {"工具条3", {19, 43, 544, 26}},    {"记事本表格", {18, 72, 544, 363}}, {"账务选择夹", {8, 8, 562, 433}},
            {"流水工具条", {19, 42, 543, 26}}, {"账务表格", {19, 70, 543, 360}},   {"公司选择夹", {8, 8, 562, 433}},
            {"售货表格", {8, 64, 546, 362}},   {"进货表格", {8, 64, 546, 362}},    {"库存表格", {9, 64, 545, 362}},
        };
        for (const auto &p : places) {
            QWidget *control = childNamed<QWidget>(&w, QString::fromUtf8(p.name));
            // Stops at a missing control and prints its name. Geometry alone would only report an
            // empty rectangle.
            QVERIFY2(control, p.name);
            QCOMPARE(Geometry(control), p.place);
        }
        QCOMPARE(childNamed<QPushButton>(&w, QStringLiteral("按钮1"))->text(), QStringLiteral("添加任务"));
        QCOMPARE(childNamed<Toolbar>(&w, QStringLiteral("工具条1"))->font().family(), QStringLiteral("宋体"));
        // The stock toolbars lie in the coordinates of 公司选择夹, strip included.
        QCOMPARE(w.page(Page::Stock).toolbar(0)->mapTo(w.page(Page::Stock).tabs, QPoint(0, 0)), QPoint(10, 35));
        QCOMPARE(w.page(Page::Stock).toolbar(1)->mapTo(w.page(Page::Stock).tabs, QPoint(0, 0)), QPoint(9, 35));
        QCOMPARE(w.page(Page::Stock).grid(2)->mapTo(w.page(Page::Stock).tabs, QPoint(0, 0)), QPoint(9, 64));

        QCOMPARE(Titles(w.高级选择夹1),
                 QStringList({" 提醒 ", " 电话本 ", " 网址收藏 ", " 记事本 ", " 流水账 ", "公司账务"}));
        QCOMPARE(Titles(w.page(Page::Tasks).tabs),
                 QStringList({" 今日任务 ", " 未完成任务 ", " 已完成任务 ", "  过期任务  "}));
        QCOMPARE(Titles(w.page(Page::Stock).tabs), QStringList({" 售货记录 ", " 进货记录 ", " 库存管理 "}));
        QCOMPARE(Titles(w.page(Page::Ledger).tabs), QStringList({"基本账务"}));
        QCOMPARE(Titles(w.page(Page::Contacts).tabs), QStringList({"常用联系"}));
        QCOMPARE(Titles(w.page(Page::Bookmarks).tabs), QStringList({"常用网址"}));
        QCOMPARE(Titles(w.page(Page::Notes).tabs), QStringList({"日常事务"}));

        QCOMPARE(Captions(w.工具条1),
                 QStringList({"流水账务", "进 存 销", "网址收藏", "记事本", "电话本", "数据管理"}));
        QCOMPARE(Captions(w.page(Page::Ledger).toolbar()),
                 QStringList({"加账", "|", "显示", "|", "项目", "|", "分类", "|", "结算", "|", "打印", "|", "导出"}));
        QCOMPARE(Captions(w.page(Page::Contacts).toolbar()),
                 QStringList({"|", "增加记录", "|", "分类管理", "|", "查找记录", "|", "打印表格", "|", "excel", "|"}));
        QCOMPARE(Captions(w.page(Page::Notes).toolbar()),
                 QStringList({"|", "增加记录", "|", "分类管理", "|", "查找记录", "|", "打印此页", "|", "EXCEL"}));
        QCOMPARE(Captions(w.page(Page::Stock).toolbar(2)),
                 QStringList({"库存分类", "|", "调整显示", "|", "打印表格", "|", "EXCEL"}));
        for (Toolbar *white : {w.工具条1, w.page(Page::Bookmarks).toolbar(), w.page(Page::Notes).toolbar(),
                               w.page(Page::Contacts).toolbar()})
            QCOMPARE(white->backgroundColor(), 0xFFFFFFu);
        // The ledger bar is not painted white like the four above. On a platform whose window
        // colour is white the two cannot be told apart, so the check passes there.
        QVERIFY(w.page(Page::Ledger).toolbar()->backgroundColor() != 0xFFFFFFu ||
                w.palette().color(QPalette::Window) == Qt::white);

        QCOMPARE(w.TrayIcon->toolTip(), QStringLiteral("企业岚衡记2009"));
        QStringList items;
        for (QAction *a : w.TrayIcon->menu()->actions()) items << a->text();
        QCOMPARE(items, QStringList({"打开程序", "备份还原", "访问官网", "重新登陆", "退出程序"}));
        QCOMPARE(DefaultViewPath(), f.dir.path() + QStringLiteral("/默认显示.ini"));
        // No side-panel address: no browser engine at all.
        QVERIFY(!w.超文本浏览框1->engine());

        // 按钮1 is a child of the window, laid over the side panel at its place on page 0.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget *button = w.page(Page::Tasks).button;
        QCOMPARE(button->parentWidget(), &w);
        // The button's place is given in window coordinates and is converted to those of page 0,
        // where the expected 750, 8 applies.
        QCOMPARE(QRect(w.高级选择夹1->page(0)->mapFrom(&w, button->pos()), button->size()), QRect(750, 8, 76, 24));
    }

    void creationRunsItsStepsInOrder() {
        MainWindowFixture f;
        // A different book is set beforehand, so that 账务 at the end shows that creation sets the
        // book and does not just leave it alone.
        CurrentBookName() = QStringLiteral("网址");
        QStringList seenAtFill;
        HooksOf(Page::Tasks).refresh = [&] {
            f.calls << QStringLiteral("FillTaskList");
            // The hook runs inside the constructor of the window declared below, so it cannot name
            // that variable. This also requires TheMainWindow() to be set before the first fill.
            MainWindow *w = TheMainWindow();
            seenAtFill << HeaderRow(w->page(Page::Tasks).grid()).join(QLatin1Char(','))
                       << QString::number(LedgerGridRef() == w->page(Page::Ledger).grid());
        };
        MainWindow w;
        QCOMPARE(f.calls, QStringList({"AddCategoryTabsAll", "FillTaskList", "RefreshLedgerGrid"}));
        // At the moment of the fill the task grid already had its header, and the "1" says that
        // LedgerGridRef() already pointed to the ledger grid. A fill that ran earlier would find
        // neither.
        QCOMPARE(seenAtFill, QStringList({"任务ID,任务标题,到期时间,剩余时间,状态", "1"}));
        QCOMPARE(w.高级选择夹1->currentIndex(), 4);
        QCOMPARE(CurrentBookName(), QStringLiteral("账务"));
        QCOMPARE(LedgerGridRef(), w.page(Page::Ledger).grid());
    }

    void mainToolbarSetsPageBookAndFills_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("流水账务") << 0 << 4 << "账务" << QStringList{"RefreshLedgerGrid"};
        QTest::newRow("进 存 销") << 1 << 5 << "进存销" << QStringList{"RefreshLedgerGrid", "RefreshSalesList"};
        QTest::newRow("网址收藏") << 2 << 2 << "网址" << QStringList{"FillBookmarkGrid"};
        QTest::newRow("记事本") << 3 << 3 << "记事本" << QStringList{"FillNoteGrid"};
        QTest::newRow("电话本") << 4 << 1 << "电话本" << QStringList{"FillContactGrid"};
        // Page 0 and 前值 are what the test sets before the click, so these values mean that nothing
        // changed.
        QTest::newRow("数据管理 keeps page and book") << 5 << 0 << "前值" << QStringList{"OpenSettingsWindow"};
    }
    void mainToolbarSetsPageBookAndFills() {
        QFETCH(int, index);
        QFETCH(int, page);
        QFETCH(QString, book);
        QFETCH(QStringList, calls);
        MainWindowFixture f;
        MainWindow w;
        // Page 0 is the target of none of the first five buttons, so each of them has to switch
        // the page visibly.
        w.高级选择夹1->setCurrentIndex(0);
        CurrentBookName() = QStringLiteral("前值");
        w.page(Page::Stock).tabs->setCurrentIndex(2);   // the sales list is refreshed whatever tab shows
        QStringList order;
        // Page and book are set before the fill runs.
        auto observe = [&](const char *name) {
            // name is copied because the inner lambda outlives the call that received it. The rest
            // is captured by reference and lasts until the test ends.
            return [&, name] {
                // Notes the state at the time of the call. For the first button the entry reads
                // RefreshLedgerGrid@4:账务.
                order << QStringLiteral("%1@%2:%3")
                             .arg(QString::fromLatin1(name))
                             .arg(w.高级选择夹1->currentIndex())
                             .arg(CurrentBookName());
            };
        };
        // Creating the window has already noted its own fills, which must not count towards the
        // click.
        f.calls.clear();
        // Takes the place of the fixture's hook, so it has to note the call in f.calls itself.
        HooksOf(Page::Ledger).refresh = [&, o = observe("RefreshLedgerGrid")] {
            f.calls << QStringLiteral("RefreshLedgerGrid");
            o();
        };
        w.工具条1->button(index)->click();
        QCOMPARE(f.calls, calls);
        QCOMPARE(w.高级选择夹1->currentIndex(), page);
        QCOMPARE(CurrentBookName(), book);
        // Only the ledger hook is observed, so order is filled in just the first two rows, and
        // first() may be used only there.
        if (calls.first() == QStringLiteral("RefreshLedgerGrid"))
            QCOMPARE(order.first(), QStringLiteral("RefreshLedgerGrid@%1:%2").arg(page).arg(book));
        QCOMPARE(w.page(Page::Stock).tabs->currentIndex(), 2);
    }

    void pageTabsFillNothing() {
        MainWindowFixture f;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f.calls.clear();
        QTabBar *bar = w.高级选择夹1->findChild<QTabBar *>();
        // Clicks the real tab bar instead of calling setCurrentIndex, to go the way a user goes.
        // The last click leaves page 3 showing.
        for (int page : {0, 1, 5, 3}) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QCOMPARE(w.高级选择夹1->currentIndex(), 3);
        QCOMPARE(f.calls, QStringList());
        // Tabs switch the page and nothing else. The book stays at 账务 although the notes page is
        // showing, unlike after a click on the main toolbar.
        QCOMPARE(CurrentBookName(), QStringLiteral("账务"));
    }

    void pageControlsReachTheirHooks() {
        MainWindowFixture f;
        MainWindow w;
        f.calls.clear();
        // Index 4 is 项目, with the separators counted, and the hook below must receive that same 4.
        w.page(Page::Ledger).toolbar()->button(4)->click();
        w.page(Page::Stock).toolbar(0)->button(2)->click();
        w.page(Page::Stock).toolbar(1)->button(0)->click();
        w.page(Page::Stock).toolbar(2)->button(6)->click();
        w.page(Page::Contacts).toolbar()->button(3)->click();
        w.page(Page::Notes).toolbar()->button(9)->click();
        w.page(Page::Bookmarks).toolbar()->button(1)->click();
        w.page(Page::Tasks).button->click();
        QCOMPARE(f.calls, QStringList({"OnLedgerToolbarClick 4", "OnSalesToolbarClick 2", "OnPurchaseToolbarClick 0",
                                       "OnStockToolbarClick 6", "OnContactToolbarClick 3", "OnNoteToolbarClick 9",
                                       "OnBookmarkToolbarClick 1", "OnMainAddTaskClick"}));
        // Tabs the program adds (categories) fire no tab change.
        w.page(Page::Ledger).tabs->addTab(QStringLiteral("新分类"));
        // Index 1 is the tab just added, as 基本账务 stands at 0.
        w.page(Page::Ledger).tabs->removeTab(1);
        // Still the eight calls from the clicks above, so neither adding nor removing the tab
        // reached a hook.
        QCOMPARE(f.calls.size(), 8);
    }

    void resizeLaysOutByTheTable() {
        MainWindowFixture f;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(1000, 700);
        // A shown window may get its new size only after a round of events, so the size is awaited
        // before the layout is checked.
        QTRY_COMPARE(w.size(), QSize(1000, 700));
        // Sizes come from the window size less fixed amounts: 1000 - 35 = 965 and 700 - 130 = 570.
        QCOMPARE(w.高级选择夹1->size(), QSize(965, 570));
        // The six inner tab controls share one size, 1000 - 310 by 700 - 150.
        for (TabControl *t : {w.page(Page::Tasks).tabs, w.page(Page::Ledger).tabs, w.page(Page::Contacts).tabs,
                              w.page(Page::Notes).tabs, w.page(Page::Bookmarks).tabs, w.page(Page::Stock).tabs})
            QCOMPARE(t->size(), QSize(690, 550));
        // The eight grids share one size too, 1000 - 330 by 700 - 220, whatever their sizes were
        // at creation.
        for (Grid *g : {w.page(Page::Tasks).grid(), w.page(Page::Ledger).grid(), w.page(Page::Contacts).grid(),
                        w.page(Page::Notes).grid(), w.page(Page::Bookmarks).grid(), w.page(Page::Stock).grid(1),
                        w.page(Page::Stock).grid(0), w.page(Page::Stock).grid(2)})
            QCOMPARE(g->size(), QSize(670, 480));
        // The frame of the side panel keeps its top at 119 and its width of 248. Its x moves with
        // the window width (1000 - 280) and its height with the window height (700 - 180).
        QCOMPARE(w.外形框1->geometry(), QRect(720, 119, 248, 520));
        QCOMPARE(w.超文本浏览框1->height(), 500);
        QCOMPARE(w.图片框1->x(), 750);
        QCOMPARE(w.高级选择夹1->page(0)->mapFrom(&w, w.page(Page::Tasks).button->pos()).x(), 1000 - 76 - 35);
        // The column widths follow the new grid widths (base 670 - 10 and 670 - 20).
        QCOMPARE(ColumnWidths(w.page(Page::Tasks).grid()), QStringList({"0", "198", "198", "198", "66"}));
        // The base is 650: a tenth for the narrow columns and a fifth for the wide ones, 4 x 65 +
        // 3 x 130 = 650.
        QCOMPARE(ColumnWidths(w.page(Page::Ledger).grid()), QStringList({"65", "130", "130", "130", "65", "65", "65"}));
        // The last column is 454, one less than seven tenths of 650, so the widths add up to 649.
        // A sum just below the base is expected.
        QCOMPARE(ColumnWidths(w.page(Page::Notes).grid()), QStringList({"65", "130", "454"}));

        // A window smaller than the constants gives sizes of 0, never negative ones.
        w.resize(20, 20);
        QTRY_COMPARE(w.size(), QSize(20, 20));
        // 20 - 35 and 20 - 130 would both be negative, so the result is held at 0.
        QCOMPARE(w.高级选择夹1->size(), QSize(0, 0));
        QCOMPARE(w.page(Page::Tasks).grid()->size(), QSize(0, 0));
        QCOMPARE(w.外形框1->height(), 0);
        // The stock list has eight columns, and with a grid width of 0 each of them must come out
        // as 0.
        QCOMPARE(ColumnWidths(w.page(Page::Stock).grid(2)), QStringList(8, QStringLiteral("0")));
    }

    void firstShowIsNotAResize() {
        MainWindowFixture f;
        int fills = 0;
        HooksOf(Page::Tasks).refresh = [&] { ++fills; };
        // Puts one data row into the ledger during creation, at row 1 below the header. It is the
        // trace that a later cut would wipe out.
        HooksOf(Page::Ledger).refresh = [] {
            Grid *g = LedgerGridRef();
            g->appendRow();
            g->setCellText(1, 0, QStringLiteral("1"));
        };
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Gives a late resize event time to arrive, as the checks below are about something that
        // must not happen.
        QTest::qWait(50);
        QCOMPARE(fills, 1);
        // Header and data row are both still there. Handling the first show as a resize would have
        // cut the grid to 1 row and filled the tasks a second time.
        QCOMPARE(w.page(Page::Ledger).grid()->rowCount(), 2);
        // These widths fit the grid as created: 543 - 20 = 523, a tenth of which is 52 and a fifth
        // 104, both rounded down.
        QCOMPARE(ColumnWidths(w.page(Page::Ledger).grid()), QStringList({"52", "104", "104", "104", "52", "52", "52"}));
    }

    void resizeCutsTheListsAndRefillsTasks() {
        MainWindowFixture f;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Gives the seven other grids a header and three rows. The task grid is left out, as it is
        // refilled and not just cut.
        for (Grid *g : {w.page(Page::Ledger).grid(), w.page(Page::Contacts).grid(), w.page(Page::Notes).grid(),
                        w.page(Page::Bookmarks).grid(), w.page(Page::Stock).grid(1), w.page(Page::Stock).grid(0),
                        w.page(Page::Stock).grid(2)})
            g->setRowCount(4);
        // -1 cannot be a row count, so a hook that never ran would show up in the comparison.
        int ledgerRowsDuringTaskFill = -1;
        HooksOf(Page::Tasks).refresh = [&] {
            f.calls << QStringLiteral("FillTaskList");
            // Stands for a filled task list with one entry, so that the header and this row give
            // the 2 expected at the end.
            w.page(Page::Tasks).grid()->appendRow();
            ledgerRowsDuringTaskFill = w.page(Page::Ledger).grid()->rowCount();
        };
        f.calls.clear();
        // The smallest possible change: the lists are cut by any new size, not only by a large
        // one.
        w.resize(w.width() + 1, w.height());   // one pixel wider
        QTRY_COMPARE(f.calls, QStringList({"FillTaskList"}));
        QCOMPARE(ledgerRowsDuringTaskFill, 4);   // the task list is filled first, then the others are cut
        for (Grid *g : {w.page(Page::Ledger).grid(), w.page(Page::Contacts).grid(), w.page(Page::Notes).grid(),
                        w.page(Page::Bookmarks).grid(), w.page(Page::Stock).grid(1), w.page(Page::Stock).grid(0),
                        w.page(Page::Stock).grid(2)})
            QCOMPARE(g->rowCount(), 1);
        // The row added during the fill has survived, so the task grid is not cut after it has
        // been filled.
        QCOMPARE(w.page(Page::Tasks).grid()->rowCount(), 2);
        // Cutting a list to one row leaves the header with its texts.
        QCOMPARE(HeaderRow(w.page(Page::Stock).grid(0)),
                 QStringList({"记录ID", "进货时间", "分类", "名称", "编码", "数量", "售价", "实收"}));
    }

    void resizeDuringTheSetUpIsAppliedOnceAfterwards() {
        MainWindowFixture f;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // depth counts the fills running at the moment and deepest keeps the highest value seen. A
        // set-up started inside another one would bring it to 2.
        int depth = 0, deepest = 0, fills = 0;
        HooksOf(Page::Tasks).refresh = [&] {
            ++depth;
            ++fills;
            deepest = std::max(deepest, depth);
            // What a reminder window opened inside the fill lets happen: the user resizes.
            if (fills == 1) {
                // Resizing and processing events at once delivers the new size while the outer
                // set-up is still at work. This happens in the first fill only, otherwise each
                // fill would cause another.
                w.resize(1000, 700);
                QCoreApplication::processEvents();
            }
            --depth;
        };
        w.resize(950, 650);
        // This is the layout for 1000 x 700, not for the 950 x 650 asked for first: the latest
        // size wins.
        QTRY_COMPARE(w.高级选择夹1->size(), QSize(965, 570));
        QCOMPARE(deepest, 1);
        // One fill for 950 x 650 and one for the size that arrived meanwhile. The second runs
        // after the first has finished, as deepest shows.
        QCOMPARE(fills, 2);
        QCOMPARE(ColumnWidths(w.page(Page::Tasks).grid()), QStringList({"0", "198", "198", "198", "66"}));
    }

    void minimisingGoesToTheTray() {
        MainWindowFixture f;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!w.isVisible());
        // The icon itself can only be checked on a desktop that has a tray.
        QVERIFY(w.TrayIcon->isShown() || !QSystemTrayIcon::isSystemTrayAvailable());
        // Codes 1 and 2 both bring the window back. It is minimised again at the end of each
        // round, so the next code also starts from a hidden window.
        for (int code : {1, 2}) {
            w.OnMainWindowTrayNotify(code);
            QVERIFY(w.isVisible());
            QVERIFY(!(w.windowState() & Qt::WindowMinimized));
            w.setWindowState(Qt::WindowMinimized);
            QTRY_VERIFY(!w.isVisible());
        }
        w.OnMainWindowTrayNotify(7);   // other codes do nothing
        QVERIFY(!w.isVisible());
        w.打开程序->trigger();
        QVERIFY(w.isVisible());
        // Being visible is not enough: the minimised state must be cleared too, or the window
        // would come back as a mere taskbar entry.
        QCOMPARE(w.windowState() & Qt::WindowMinimized, Qt::WindowNoState);
        // Code 3 opens the menu and leaves the window alone. The popup is hidden afterwards so
        // that it does not stay open into the next test.
        w.OnMainWindowTrayNotify(3);
        QVERIFY(w.TrayIcon->menu()->isVisible());
        w.TrayIcon->menu()->hide();
    }

    void withoutATrayMinimisedStaysReachable() {
        MainWindowFixture f;
        // Set before the window is made, so both its creation and the minimising find a desktop
        // without a tray.
        f.desktop.trayAvailable = false;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setWindowState(Qt::WindowMinimized);
        // A plain wait instead of QTRY_VERIFY: the window is visible at first, so a retrying check
        // would pass before a wrong hide could happen.
        QTest::qWait(50);
        QVERIFY(w.isVisible());
        QVERIFY(w.windowState() & Qt::WindowMinimized);
    }

    void minimisedOverAModalWindowStaysReachable() {
        // The open dialog blocks the tray icon's clicks: hidden, the window could not come back.
        MainWindowFixture f;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QDialog dialog(&w);
        bool visible = false, minimised = false;
        // The timer fires inside the event loop of exec(), that is, while the dialog is open and
        // blocks the main window.
        QTimer::singleShot(0, &dialog, [&] {
            w.setWindowState(Qt::WindowMinimized);
            QTest::qWait(50);
            // The results are stored and checked after exec(). A failing QVERIFY in here would
            // leave only the lambda and skip reject(), and the dialog would stay open for good.
            visible = w.isVisible();
            minimised = w.windowState() & Qt::WindowMinimized;
            dialog.reject();
        });
        dialog.exec();
        QVERIFY(visible);
        QVERIFY(minimised);
        // With the dialog gone the tray takes the window again.
        w.setWindowState(Qt::WindowNoState);
        // The window was still minimised from before. It is set back to normal first, because
        // setting the same state again would be no change and would trigger nothing.
        w.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!w.isVisible());
    }

    void trayMenuWaitsForAModalWindow() {
        MainWindowFixture f;
        // Made on the heap and watched by a QPointer, because exit and relogin end with the window
        // being deleted.
        QPointer<MainWindow> w = new MainWindow;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QDialog dialog;
        bool acted = false;
        QTimer::singleShot(0, &dialog, [&] {
            QMenu *menu = w->TrayIcon->menu();
            menu->popup(QPoint(0, 0));
            // Read while the menu is open. Opening the program stays possible during a dialog,
            // while the three entries that leave the window or open another one do not.
            acted = !w->备份还原->isEnabled() && !w->重新登陆->isEnabled() && !w->退出程序->isEnabled() &&
                    w->打开程序->isEnabled();
            menu->hide();
            f.calls.clear();
            // Calls the handlers directly, past the disabled entries. Each one must itself refuse
            // while a dialog is open.
            w->OnMainMenuBackupClick();
            w->OnMainMenuExitClick();
            w->OnMainMenuReloginClick();
            dialog.reject();
        });
        dialog.exec();
        QVERIFY(acted);
        QCOMPARE(f.calls, QStringList());
        // Deletions asked for with deleteLater() wait for the event loop. Delivering them here
        // makes sure that w would be null by now if exit or relogin had gone through.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w);
        w->TrayIcon->menu()->popup(QPoint(0, 0));
        // The menu is opened again before the check, since the first opening left the entry
        // disabled.
        QVERIFY(w->退出程序->isEnabled());
        w->TrayIcon->menu()->hide();
        w->备份还原->trigger();
        QCOMPARE(f.calls, QStringList({"OpenSettingsWindow"}));
        delete w;
    }

    void visitSiteOpensOnlyWebAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.com/start" << true;
        // Has no scheme in front and is accepted all the same. Without the www a text like this is
        // not covered by any row.
        QTest::newRow("bare www") << "www.example.com" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("shell text") << "; rm -rf /" << false;
        // The scheme alone is not enough, the address must also name a host.
        QTest::newRow("no host") << "http://" << false;
    }
    void visitSiteOpensOnlyWebAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        MainWindowFixture f;
        // The address is in the settings file before the window exists and the menu entry is used.
        QVERIFY(WriteIniItem(f.settingsFile(), QStringLiteral("设置"), QStringLiteral("HomePageAddress"), address));
        MainWindow w;
        w.访问官网->trigger();
        // Only the number of opened addresses is compared. A refused address leaves the list empty
        // and does not fall back to some other page.
        QCOMPARE(f.desktop.openedAddresses.size(), opened ? 1 : 0);
    }

    void sidePanelNeedsAWebAddress() {
        MainWindowFixture f;
        // A file address is treated like no address at all, so the panel stays without an engine
        // and no local file is shown in it.
        QVERIFY(WriteIniItem(f.settingsFile(), QStringLiteral("设置"), QStringLiteral("SidePanelAddress"),
                             QStringLiteral("file:///etc/hosts")));
        MainWindow w;
        QVERIFY(!w.超文本浏览框1->engine());
    }

    // A run whose start found no panel address never loads the browser engine (nor the
    // graphics stack it brings), even when an address is set later.
    void withoutAPanelAddressAtTheStartNoEngineLoads() {
        MainWindowFixture f;
        // Written once the fixture is up, so the address comes after a start that found none, and
        // this run must ignore it although it is a valid web address.
        QVERIFY(WriteIniItem(f.settingsFile(), QStringLiteral("设置"), QStringLiteral("SidePanelAddress"),
                             QStringLiteral("http://127.0.0.1/left/1.htm")));
        MainWindow w;
        w.show();
        QVERIFY(!w.超文本浏览框1->engine());
        // On Linux this file lists what is mapped into the process, shared libraries with their
        // paths included. A loaded browser engine would show up by name, even if no view had been
        // made.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("WebEngine"));
    }

    void reloginWithAnEmptyAccountFileWritesNothing() {
        MainWindowFixture f;
        QPointer<MainWindow> w = new MainWindow;
        w->show();
        w->重新登陆->trigger();
        QVERIFY(!w->isVisible());
        // The window is hidden at once but deleted later, so the pending deletion is delivered
        // before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        QCOMPARE(TheMainWindow(), nullptr);
        // Both global pointers must be cleared along with the window, or later code would reach
        // into a deleted window and its grid.
        QCOMPARE(LedgerGridRef(), nullptr);
        f.program->store.SelectRecordFile(QStringLiteral("登陆"));
        // There was no account to return to, and relogin must not add an empty one in its place.
        QCOMPARE(f.program->store.RecordCount(), 0);
    }

    void escapeDoesNotCloseAndTheCloseBoxDoes() {
        MainWindowFixture f;
        QPointer<MainWindow> w = new MainWindow;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // A Qt dialog closes on Esc by default, so a main window that is to stay open has to take
        // the key itself if it is one.
        QTest::keyClick(w, Qt::Key_Escape);
        // Carries out a deletion that Esc might have asked for. Without it the window would still
        // look alive here and the mistake would go unseen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w && w->isVisible());
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window deletes itself after closing. That is why it is made with new here, as an
        // object on the stack would be destroyed twice.
        QVERIFY(!w);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
