/*
 * Assigns a newly constructed value to every state struct through its accessor, drops the test
 * clock and installs the keyring NoKeyring() returns, so that nothing one test left there shows up
 * in the next.
 */
#include "support/RunState.h"

#include "app/CoreState.h"
#include "app/Hooks.h"
#include "books/BookState.h"
#include "ledger/LedgerState.h"
#include "maintenance/MaintenanceState.h"
#include "stock/StockState.h"
#include "tasks/TaskRunState.h"
#include "support/FakeKeyring.h"
#include "text/DateTime.h"

namespace lhj::test {

void ResetRunState() {
    Hooks() = AppHooks{};
    TheCoreState() = CoreState{};
    TheLedgerState() = LedgerState{};
    TheBookState() = BookState{};
    TheStockState() = StockState{};
    TheTaskRunState() = TaskRunState{};
    TheMaintenanceState() = MaintenanceState{};
    ClearClockForTests();
    SetKeyringForTests(&NoKeyring());
}

}   // namespace lhj::test
