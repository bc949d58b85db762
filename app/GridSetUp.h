#pragma once
// The header rows and column widths of MainWindow's eight lists, derived from each grid's width.
// LedgerGridRef (app/CoreState.h) is the application-wide reference to 账务表格 it sets (nullptr
// before the first set-up and after MainWindow is gone).
#include "app/CoreState.h"

namespace lhj {

class Grid;

// Cuts every list of MainWindow back to its header row, sets its column widths from its
// current width and refills the task list (FillTaskList) right after the task grid's header.
void SetUpGrids();

// One column's width: the base times the fraction as a double, truncated, never below 0.
int ColumnWidthOf(int base, double fraction);

}   // namespace lhj
