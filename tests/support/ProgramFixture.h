#pragma once
// The program as a user meets it, for tests of the pages and their windows: a temporary program
// folder, the scripted desktop, a fresh run state, and the real MainWindow built on it. Page
// fixtures derive from it, fill their record files, install their hooks and call build().
//
//     struct LedgerPage : ProgramFixture {
//         LedgerPage() { InstallLedgerHooks(); InstallCategoryHooks(); }
//     };
//     LedgerPage page;
//     page.program.fill("账务", {...});
//     page.build();
//     QCOMPARE(page.rows(Page::Ledger), ...);
#include <QList>
#include <QStringList>
#include <memory>

#include "app/MainWindow.h"
#include "app/Pages.h"
#include "support/RunState.h"
#include "support/ScriptedDesktop.h"
#include "support/TempProgram.h"

namespace lhj {
class Grid;
class TabControl;
}   // namespace lhj

namespace lhj::test {

// Every row of the grid as its cell texts, the header row (row 0) included.
QList<QStringList> Rows(const Grid &grid);
// The titles of the tabs, in order.
QStringList TabTitles(const TabControl &tabs);
// Clicks (or double-clicks) tab `index` of a tab control as the user does.
void ClickTab(TabControl &tabs, int index);
void DoubleClickTab(TabControl &tabs, int index);

struct ProgramFixture {
    ScriptedDesktop desktop;
    TempProgram program;
    std::unique_ptr<MainWindow> window;

    ProgramFixture() { ResetRunState(); }
    ~ProgramFixture() {
        window.reset();
        ResetRunState();
    }
    ProgramFixture(const ProgramFixture &) = delete;
    ProgramFixture &operator=(const ProgramFixture &) = delete;

    // Opens the record store (unless told not to) and builds MainWindow, whose creation lists the
    // ledger; `show` also shows it and waits until it is on screen.
    void build(bool openStore = true, bool show = true);

    const PageHandle &page(Page p) const { return window->page(p); }
    Grid &grid(Page p, size_t list = 0) const { return *page(p).grid(list); }
    TabControl &tabs(Page p) const { return *page(p).tabs; }
    // Rows(grid(p, list)).
    QList<QStringList> rows(Page p, size_t list = 0) const { return Rows(grid(p, list)); }
};

}   // namespace lhj::test
