#pragma once
// Calls from the application core into the subsystems that sit above it: one hooks struct per
// page of MainWindow, and a few calls of the core's own windows. Each subsystem fills its entries
// when the program starts (InstallLedgerHooks() and so on); an empty entry does nothing.
#include <QString>
#include <array>
#include <functional>

#include "app/Pages.h"

namespace lhj {

// The events of one list of a page.
struct ListHooks {
    std::function<void(int index)> toolbarClick;   // the toolbar item's index, separators counted
    std::function<void()> gridDoubleClick;         // the grid has put its cursor on the cell
    std::function<void()> gridRightClick;
};

struct PageHooks {
    // Fills the page's list: the main toolbar's button of the page, and for the task list the
    // grid set-up at MainWindow's creation and every resize.
    std::function<void()> refresh;
    std::function<void()> tabChange;       // the user chose another tab (never the program)
    std::function<void()> tabExtraEvent;   // a double-click on a tab
    std::function<void()> buttonClick;     // the page's button (添加任务)
    std::array<ListHooks, kMaxPageLists> lists;
};

struct AppHooks {
    std::array<PageHooks, kPageCount> pages;
    PageHooks &page(Page p) { return pages[size_t(p)]; }

    // Categories (filled by the category code of the core): the tabs of the four books.
    std::function<void()> AddCategoryTabsAll;
    // The ledger list of one category with no other filter (CategoryWindow after a change).
    std::function<void(const QString &category)> FillLedgerGridForCategory;
    // "数据管理" and the tray menu's 备份还原.
    std::function<void()> OpenSettingsWindow;
    // 时钟1: every second while MainWindow is open.
    std::function<void()> OnMainWindowTimer;
};

AppHooks &Hooks();
inline PageHooks &HooksOf(Page page) { return Hooks().page(page); }

// Runs a hook when it is set.
template <typename F, typename... Args>
void CallHook(const F &hook, Args &&...args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}   // namespace lhj
