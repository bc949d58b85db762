#pragma once
// Openers of the ledger's windows, called from the ledger page (toolbar and grid).
namespace lhj {

void OpenLedgerAddWindow();               // "加账": LedgerAddWindow, modal
void OpenLedgerEditWindow(int recordNumber);  // grid double-click on a listed entry: LedgerEditWindow
void OpenLedgerFilterWindow();            // "显示": LedgerFilterWindow
void OpenLedgerItemWindow();              // "项目": LedgerItemWindow
void OpenSettlementWindow();              // "结算": SettlementWindow

}  // namespace lhj
