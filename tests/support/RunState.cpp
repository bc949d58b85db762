#include "support/RunState.h"

#include "app/CoreState.h"
#include "app/Hooks.h"
#include "ledger/LedgerState.h"
#include "text/DateTime.h"

namespace lhj::test {

void ResetRunState() {
    Hooks() = AppHooks{};
    TheCoreState() = CoreState{};
    TheLedgerState() = LedgerState{};
    ClearClockForTests();
}

}   // namespace lhj::test
