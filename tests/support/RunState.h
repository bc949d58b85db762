#pragma once
// What the program keeps for a run outside its windows and record store: the hooks into the
// subsystems, the core's state (current book, ledger grid) and every subsystem's state struct,
// and the test clock. ResetRunState() puts all of it back as a fresh program has it; every
// fixture calls it when it starts and when it ends.
namespace lhj::test {

void ResetRunState();

}   // namespace lhj::test
