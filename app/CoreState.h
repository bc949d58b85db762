#pragma once
// What the application core keeps for the run besides the record store, shared with the
// subsystems: the book last chosen on the main toolbar, the path of 默认显示.ini and the ledger
// grid that the grid set-up hands to the ledger.
#include <QString>

namespace lhj {

class Grid;

struct CoreState {
    QString currentBookName;      // a BookName; empty at program start
    QString defaultViewPath;      // ProgramDirectory + "/默认显示.ini", set when MainWindow is created
    Grid *ledgerGrid = nullptr;   // 账务表格 of the open MainWindow, set by SetUpGrids
};
CoreState &TheCoreState();

// The record book last chosen on the main toolbar (a BookName); CategoryWindow stores it as the
// 大类 of a new category.
inline QString &CurrentBookName() { return TheCoreState().currentBookName; }
inline QString &DefaultViewPath() { return TheCoreState().defaultViewPath; }
inline Grid *&LedgerGridRef() { return TheCoreState().ledgerGrid; }

}   // namespace lhj
