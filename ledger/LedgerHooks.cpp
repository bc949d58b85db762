#include "ledger/LedgerHooks.h"

#include "app/Hooks.h"
#include "ledger/LedgerList.h"

namespace lhj {

void InstallLedgerHooks() {
    PageHooks &page = HooksOf(Page::Ledger);
    page.refresh = RefreshLedgerGrid;
    page.tabChange = OnLedgerTabChange;
    page.tabExtraEvent = OnLedgerTabExtraEvent;
    page.lists[0].toolbarClick = OnLedgerToolbarClick;
    page.lists[0].gridDoubleClick = OnLedgerGridDoubleClick;
    Hooks().FillLedgerGridForCategory = [](const QString &category) {
        FillLedgerGrid(DateTime(0), DateTime(0), category);
    };
}

}   // namespace lhj
