#include "ledger/LedgerHooks.h"

#include "app/Hooks.h"
#include "ledger/LedgerList.h"

namespace lhj {

void InstallLedgerHooks() {
    AppHooks &h = Hooks();
    h.RefreshLedgerGrid = RefreshLedgerGrid;
    h.OnLedgerToolbarClick = OnLedgerToolbarClick;
    h.OnLedgerTabChange = OnLedgerTabChange;
    h.OnLedgerTabExtraEvent = OnLedgerTabExtraEvent;
    h.OnLedgerGridDoubleClick = OnLedgerGridDoubleClick;
    h.FillLedgerGridForCategory = [](const QString &category) { FillLedgerGrid(DateTime(0), DateTime(0), category); };
}

}   // namespace lhj
