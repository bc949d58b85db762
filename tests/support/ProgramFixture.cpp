/*
 * Reads grids and tab controls back as plain text lists for comparison, clicks tabs through their
 * real tab bar, and builds the main window for a test.
 */
#include "support/ProgramFixture.h"

#include <QTabBar>
#include <QTest>

#include "ui/Grid.h"
#include "ui/TabControl.h"

namespace lhj::test {

QList<QStringList> Rows(const Grid &grid) {
    QList<QStringList> result;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c) cells << grid.cellText(r, c);
        result << cells;
    }
    return result;
}

QStringList TabTitles(const TabControl &tabs) {
    QStringList result;
    for (int i = 0; i < tabs.count(); ++i) result << tabs.tabTitle(i);
    return result;
}

namespace {
QTabBar *BarOf(TabControl &tabs) {
    QTabBar *bar = tabs.findChild<QTabBar *>();
    // The failure doesn't end the call, so null goes back and both click helpers test for it.
    if (!bar) QTest::qFail("the tab control has no tab bar", __FILE__, __LINE__);
    return bar;
}
}   // namespace

void ClickTab(TabControl &tabs, int index) {
    if (QTabBar *bar = BarOf(tabs)) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void DoubleClickTab(TabControl &tabs, int index) {
    if (QTabBar *bar = BarOf(tabs)) QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void ProgramFixture::build(bool openStore, bool show) {
    // Must precede the window, whose creation already lists records.
    if (openStore) program.open();
    window = std::make_unique<MainWindow>();
    if (!show) return;
    window->show();
    // Waits for exposure because show() returns before the window is necessarily on screen; a
    // timeout fails the test but leaves the window built.
    if (!QTest::qWaitForWindowExposed(window.get())) QTest::qFail("MainWindow did not show", __FILE__, __LINE__);
}

}   // namespace lhj::test
