#pragma once
// Openers of the ledger's windows, called from the ledger page (toolbar and grid), and the
// ledger windows' state that outlives a window.
#include <QString>

class QComboBox;

namespace lhj {

void OpenLedgerAddWindow();                    // "加账": LedgerAddWindow, modal
void OpenLedgerEditWindow(int recordNumber);   // grid double-click on a listed entry: LedgerEditWindow
void OpenLedgerFilterWindow();                 // "显示": LedgerFilterWindow
void OpenLedgerItemWindow();                   // "项目": LedgerItemWindow
void OpenSettlementWindow();                   // "结算": SettlementWindow

// The running state of the calculator, zero at program start; opening or closing the window
// never touches it. The pending operator is empty, "+", "-", "×" or "÷".
struct CalculatorState {
    QString pendingOperator;
    double firstOperand = 0.0;
    double secondOperand = 0.0;
    double lastResult = 0.0;   // changed only by a computation with a finite result
};

// What the ledger windows keep for the whole run.
struct LedgerWindowsState {
    // 0 when LedgerEditWindow opens; 1 after "修改" or a state button wrote the entry, which
    // makes the window's close refill the ledger grid with the saved filter.
    int ledgerChangedFlag = 0;
    CalculatorState calculator;
};
LedgerWindowsState &TheLedgerWindows();
inline int &LedgerChangedFlag() { return TheLedgerWindows().ledgerChangedFlag; }
inline CalculatorState &TheCalculatorState() { return TheLedgerWindows().calculator; }

// Refills the list of `combo` with the "项目" of every LedgerItem whose "分类" is exactly
// `category`, in file order. The edit text stays as it is and no item becomes chosen.
void FillItemComboForCategory(QComboBox *combo, const QString &category);

}   // namespace lhj
