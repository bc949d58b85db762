#pragma once
// The header rows and column widths of MainWindow's eight lists, derived from each grid's width.
namespace lhj {

class Grid;

// Cuts every list of MainWindow back to its header row, sets its column widths from its
// current width and refills the task list (FillTaskList) right after the task grid's header.
void SetUpGrids();

// The application-wide reference to MainWindow's 账务表格 (nullptr before the first set-up and
// after MainWindow is gone). Only SetUpGrids and MainWindow write it.
Grid *&LedgerGridRef();

// One column's width: the base times the fraction as a double, truncated, never below 0.
int ColumnWidthOf(int base, double fraction);

}   // namespace lhj
