#pragma once
namespace lhj {

// Fills the ledger entries of the application core's hooks table (app/Hooks.h): the list
// refresh, the page toolbar, the tab change and double-click, the grid double-click and the
// category window's ledger refill.
void InstallLedgerHooks();

}   // namespace lhj
