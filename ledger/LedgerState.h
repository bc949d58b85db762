#pragma once
// What the ledger keeps for the whole run, in one place: the list's filter and page totals, and
// the state of its windows (the changed flag of the edit window, the calculator).
#include <QString>

#include "text/DateTime.h"

namespace lhj {

// The saved filter, section "基本" of 默认显示.ini; an empty value filters nothing. The dates are
// converted from their texts (empty or unreadable text: the empty date, no lower bound).
struct LedgerDisplayFilter {
    static inline const QString Section = QStringLiteral("基本");
    static inline const QString StartKey = QStringLiteral("开始时间");
    static inline const QString EndKey = QStringLiteral("结束时间");
    static inline const QString ItemKey = QStringLiteral("项目名称");
    static inline const QString NatureKey = QStringLiteral("记录性质");
    static inline const QString StateKey = QStringLiteral("记录状态");

    DateTime start = kEmptyDate;
    DateTime end = kEmptyDate;
    QString item;
    QString nature;
    QString state;
};

// The money-in and money-out totals of the entries listed in the ledger grid.
struct LedgerPageTotals {
    double moneyIn = 0.0;
    double moneyOut = 0.0;
};

// The ledger's state that outlives a window: the filter as last loaded and the page totals.
struct LedgerListState {
    LedgerDisplayFilter filter;
    LedgerPageTotals totals;
    int totalledRows = -1;   // the listed rows 1..n the totals were summed over, in order
};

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

struct LedgerState {
    LedgerListState list;
    LedgerWindowsState windows;
};
LedgerState &TheLedgerState();
inline LedgerListState &TheLedgerList() { return TheLedgerState().list; }
inline LedgerWindowsState &TheLedgerWindows() { return TheLedgerState().windows; }
inline int &LedgerChangedFlag() { return TheLedgerWindows().ledgerChangedFlag; }
inline CalculatorState &TheCalculatorState() { return TheLedgerWindows().calculator; }

}   // namespace lhj
