#pragma once
// Openers of the ledger's windows, called from the ledger page (toolbar and grid).
#include <QString>

#include "ledger/LedgerState.h"

class QComboBox;

namespace lhj {

void OpenLedgerAddWindow();                    // "加账": LedgerAddWindow, modal
void OpenLedgerEditWindow(int recordNumber);   // grid double-click on a listed entry: LedgerEditWindow
void OpenLedgerFilterWindow();                 // "显示": LedgerFilterWindow
void OpenLedgerItemWindow();                   // "项目": LedgerItemWindow
void OpenSettlementWindow();                   // "结算": SettlementWindow

// Refills the list of `combo` with the "项目" of every LedgerItem whose "分类" is exactly
// `category`, in file order. The edit text stays as it is and no item becomes chosen.
void FillItemComboForCategory(QComboBox *combo, const QString &category);

}   // namespace lhj
