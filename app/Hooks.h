#pragma once
// Calls from the application core into subsystems that sit above it. Each subsystem fills its
// entries when the program starts (InstallLedgerHooks() and so on); an empty entry does nothing.
#include <QString>
#include <functional>

class QWidget;

namespace lhj {

struct AppHooks {
    // Categories (filled by the category code of the core)
    std::function<void()> AddCategoryTabsAll;
    // Ledger
    std::function<void()> RefreshLedgerGrid;
    std::function<void(int index)> OnLedgerToolbarClick;
    std::function<void()> OnLedgerTabChange;
    std::function<void()> OnLedgerTabExtraEvent;
    std::function<void()> OnLedgerGridDoubleClick;
    // The ledger list of one category with no other filter (CategoryWindow after a change).
    std::function<void(const QString &category)> FillLedgerGridForCategory;
    // Stock
    std::function<void()> RefreshSalesList;
    // Tasks
    std::function<void()> FillTaskList;
    // Record books
    std::function<void()> FillContactGrid;
    std::function<void()> FillNoteGrid;
    std::function<void()> FillBookmarkGrid;
    // Maintenance
    std::function<void()> OpenSettingsWindow;
};

AppHooks &Hooks();

// Runs a hook when it is set.
template <typename F, typename... Args>
void CallHook(const F &hook, Args &&...args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace lhj
