/*
 * Holds the one ledger state, built on the first call.
 */
#include "ledger/LedgerState.h"

namespace lhj {

LedgerState &TheLedgerState() {
    static LedgerState state;
    return state;
}

}   // namespace lhj
