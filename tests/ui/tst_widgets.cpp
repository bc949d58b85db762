// The widget layer as the windows use it: tab changes by the user only, literal "&" in titles,
// toolbar indices with separators, the report list's chosen item, the date box's range, the
// HTML view's address rule and the tray's menu.
#include <QDateEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "ui/DateBox.h"
#include "ui/HtmlView.h"
#include "ui/ReportList.h"
#include "ui/TabControl.h"
#include "ui/Toolbar.h"
#include "ui/Tray.h"

using namespace lhj;

// Every slot builds its own widgets and signal spies, so no state passes from one test to the next
// and their order does not matter. The tests that send mouse clicks first show the window and wait
// until it is exposed, because the click positions come from the laid-out geometry.
class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    void tabControlFiresOnlyForTheUser() {
        QWidget window;
        TabControl tabs(&window);
        tabs.setGeometry(0, 0, 400, 300);
        // The spy is attached before the first addTab, so the move from index -1 to 0, the
        // programmatic switch to 2 and the forced move when tab 2 is removed would all be counted.
        // The zero checked below covers all three.
        QSignalSpy changed(&tabs, &TabControl::tabChanged);
        QCOMPARE(tabs.currentIndex(), -1);
        tabs.addTab(QStringLiteral("基本账务"));
        tabs.addTab(QStringLiteral("A&B"));
        tabs.addTab(QStringLiteral(" 第三 "));
        QCOMPARE(tabs.count(), 3);
        QCOMPARE(tabs.currentIndex(), 0);
        tabs.setCurrentIndex(2);
        tabs.removeTab(2);   // removes the current tab: Qt moves to another one
        tabs.removeTab(7);   // outside: nothing
        QCOMPARE(tabs.count(), 2);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(tabs.tabTitle(1), QStringLiteral("A&B"));
        QCOMPARE(tabs.tabTitle(5), QString());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTabBar *bar = tabs.findChild<QTabBar *>();
        QVERIFY(bar);
        // "&" is shown literally: the bar's text doubles it, so no mnemonic is formed.
        QCOMPARE(bar->tabText(1), QStringLiteral("A&&B"));
        // Clicking the tab that is already current changes nothing, so the target has to be the
        // other of the two remaining tabs. Which one is current depends on where Qt went after the
        // removal.
        const int target = tabs.currentIndex() == 0 ? 1 : 0;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(target).center());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), target);

        // This spy watches a separate signal, and mouseDClick sends just the double-click event,
        // so one count is expected whether or not tab 1 is current.
        QSignalSpy extra(&tabs, &TabControl::tabDoubleClicked);
        QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(extra.count(), 1);
        QCOMPARE(extra.first().first().toInt(), 1);
    }

    void tabControlPagesInControlCoordinates() {
        QWidget window;
        TabControl tabs(&window);
        tabs.setGeometry(0, 0, 400, 300);
        tabs.addTab(QStringLiteral(" 售货记录 "));
        tabs.addTab(QStringLiteral(" 进货记录 "));
        // The page is requested for tab 1 while tab 0 is current, so its child must stay hidden
        // until the switch, even though the window is shown.
        QWidget *layer = tabs.controlPage(1);
        auto *child = new QWidget(layer);
        child->setGeometry(10, 35, 50, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!child->isVisible());
        tabs.setCurrentIndex(1);
        QVERIFY(child->isVisible());
        // Positions on a page count from the top left corner of the whole control, tab bar
        // included: a child placed at (10, 35) maps to (10, 35) in the control, with no offset for
        // the bar.
        QCOMPARE(child->mapTo(&tabs, QPoint(0, 0)), QPoint(10, 35));
        QCOMPARE(tabs.controlPage(1), layer);
    }

    void toolbarCountsSeparators() {
        Toolbar bar;
        bar.addButton(QStringLiteral("加账"));
        bar.addSeparator();
        bar.addButton(QStringLiteral("显示"));
        // The separator takes index 1, which makes the second button item 2. That same number is
        // what the clicked signal must carry.
        QCOMPARE(bar.itemCount(), 3);
        QVERIFY(bar.isSeparator(1));
        QCOMPARE(bar.itemCaption(2), QStringLiteral("显示"));
        QCOMPARE(bar.itemCaption(1), QString());
        QSignalSpy clicked(&bar, &Toolbar::clicked);
        bar.button(2)->click();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), 2);
        bar.setBackgroundColor(0x00FF8040);   // BGR: blue FF, green 80, red 40
        QCOMPARE(bar.backgroundColor(), 0x00FF8040u);
        QCOMPARE(bar.palette().color(QPalette::Window), QColor(0x40, 0x80, 0xFF));
    }

    void reportListCurrentIsWhatTheUserChose() {
        QWidget window;
        ReportList list(&window);
        list.setGeometry(0, 0, 300, 200);
        list.addColumn(QStringLiteral("名称"), 120);
        list.addColumn(QStringLiteral("数量"), -5);
        QCOMPARE(list.columnWidth(1), 0);
        for (const char *name : {"甲", "乙", "丙"}) list.appendItem(QString::fromUtf8(name));
        list.setCellText(1, 1, QStringLiteral("7"));
        QCOMPARE(list.cellText(1, 1), QStringLiteral("7"));
        QCOMPARE(list.cellText(9, 0), QString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Qt's item views can make the first row current when they gain focus by keyboard. The
        // short wait lets pending events run before checking that this did not count as a choice.
        list.view()->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        QCOMPARE(list.currentItem(), -1);   // focus alone chooses nothing

        QWidget *vp = list.view()->viewport();
        const QRect second = list.view()->visualItemRect(list.view()->topLevelItem(1));
        QTest::mouseClick(vp, Qt::LeftButton, {}, second.center());
        QCOMPARE(list.currentItem(), 1);
        QTest::keyClick(list.view(), Qt::Key_Down);
        QCOMPARE(list.currentItem(), 2);
        list.clear();
        QCOMPARE(list.currentItem(), -1);
        QCOMPARE(list.itemCount(), 0);
        list.appendItem(QStringLiteral("丁"));
        // A row added after clear() must not inherit the earlier choice, so the result stays -1
        // although the list has an item again.
        QCOMPARE(list.currentItem(), -1);
    }

    void dateBoxCoversTheProgramsRange() {
        DateBox box;
        QCOMPARE(box.minimumDate(), QDate(100, 1, 1));
        QCOMPARE(box.maximumDate(), QDate(9999, 12, 31));
        box.setValue(DateTime(40000.75));   // 2009-07-06 18:00
        QCOMPARE(box.date(), QDate(2009, 7, 6));
        // The fraction .75 is the time of day, and the box keeps the date alone: 40000.75 goes in
        // and 40000 comes out.
        QCOMPARE(box.value(), DateTime(40000));
        box.setValue(DateTime(double(kFirstDay) - 50));
        QCOMPARE(box.value(), DateTime(double(kFirstDay)));
        box.setValue(DateTime(double(kLastDay) + 9));
        QCOMPARE(box.value(), DateTime(double(kLastDay)));
        // The box stands on kLastDay here, so day 0 is a real change and is signalled once, even
        // though code and not the user set it.
        QSignalSpy changed(&box, &DateBox::valueChanged);
        box.setValue(DateTime(0));
        QCOMPARE(changed.count(), 1);
    }

    void htmlViewLoadsOnlyWebAddresses() {
        HtmlView view;
        QVERIFY(!view.engine());
        // One view serves all the refused texts, so the engine check also shows that no earlier
        // refusal left an engine behind.
        for (const char *refused : {"", "   ", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/"}) {
            QVERIFY2(!view.setAddress(QString::fromUtf8(refused)), refused);
            QVERIFY(!view.engine());   // no engine is created for a refused address
            QCOMPARE(view.address(), QString());
        }
    }

    void trayMenuBelongsToItsWindow() {
        // The owner is on the heap because the test deletes it itself. The menu and the tray are
        // watched through QPointer, which turns null when its object is destroyed, so both can be
        // tested after the delete without touching freed memory.
        auto *owner = new QWidget;
        Tray *tray = new Tray(owner);
        QPointer<QMenu> menu = tray->menu();
        QVERIFY(menu);
        menu->addAction(QStringLiteral("打开程序"));
        tray->show(owner->style()->standardIcon(QStyle::SP_ComputerIcon), QStringLiteral("企业岚衡记2009"));
        QCOMPARE(tray->toolTip(), QStringLiteral("企业岚衡记2009"));
        tray->popUpMenu();   // does not wait
        QVERIFY(menu->isVisible());
        menu->hide();
        QPointer<Tray> gone = tray;
        delete owner;
        QVERIFY(!gone);
        QVERIFY(!menu);
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
