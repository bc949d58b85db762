#pragma once
// SIGTERM, SIGINT and SIGHUP end the program cleanly: the signal only wakes the event loop
// (self-pipe), which then leaves every running loop and every loop that starts later (a signal
// during a start-up message box ends the program too); the changes are committed when the
// application quits (see CommitOnIdle) and the record store closes its files at destruction.

namespace lhj {

// Call once after the QApplication exists.
void InstallQuitSignals();

}   // namespace lhj
