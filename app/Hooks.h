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
    std::function<void()> OnCompanyTabChange;
    std::function<void(int index)> OnSalesToolbarClick;
    std::function<void(int index)> OnPurchaseToolbarClick;
    std::function<void(int index)> OnStockToolbarClick;
    std::function<void()> OnSalesGridDoubleClick;
    std::function<void()> OnPurchaseGridDoubleClick;
    std::function<void()> OnStockGridDoubleClick;
    std::function<void()> OnStockGridRightClick;
    // Tasks
    std::function<void()> FillTaskList;
    std::function<void()> OnMainAddTaskClick;
    std::function<void()> OnTaskGridDoubleClick;
    // Record books
    std::function<void()> FillContactGrid;
    std::function<void()> FillNoteGrid;
    std::function<void()> FillBookmarkGrid;
    std::function<void()> OnContactTabChange;
    std::function<void()> OnNoteTabChange;
    std::function<void()> OnBookmarkTabChange;
    std::function<void(int index)> OnContactToolbarClick;
    std::function<void(int index)> OnNoteToolbarClick;
    std::function<void(int index)> OnBookmarkToolbarClick;
    std::function<void()> OnContactGridDoubleClick;
    std::function<void()> OnNoteGridDoubleClick;
    std::function<void()> OnBookmarkGridDoubleClick;
    std::function<void()> OnBookmarkGridRightClick;
    // Maintenance
    std::function<void()> OpenSettingsWindow;
};

AppHooks &Hooks();

// Runs a hook when it is set.
template <typename F, typename... Args>
void CallHook(const F &hook, Args &&...args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}   // namespace lhj
