#pragma once
// The ledger list of page " 流水账 ": the record type, the saved display filter, the page
// totals, the fill of 账务表格 with its blank row and totals row, and the page's handlers.
// Every routine reaches the grid through LedgerGridRef (app/GridSetUp.h).
#include <QString>

#include "ledger/LedgerRecords.h"
#include "ledger/LedgerState.h"
#include "text/DateTime.h"

namespace lhj {

// Path of 默认显示.ini: DefaultViewPath, set when MainWindow is created (ProgramDirectory + "/默认显示.ini").
QString LedgerDisplayFilterPath();

// Reads the five keys again (in the order start, end, item, nature, state) into TheLedgerList().filter.
const LedgerDisplayFilter &LoadLedgerDisplayFilter();
// Title of the current tab of 账务选择夹, leading and trailing white space removed.
QString GetCurrentLedgerCategory();
// LoadLedgerDisplayFilter, then FillLedgerGrid with the saved filter and the current tab's category.
void RefreshLedgerGrid();

// Lists the entries that pass the filter, then the blank row and LedgerTotalsRow. An omitted date
// is day 0 (an end date of day 0 or the empty date sets no upper bound), an omitted text filters
// nothing. Without keepCursor the cursor goes to the last listed entry (the header row when none
// is listed); with keepCursor the cursor row and column are restored, clamped to the last row.
void FillLedgerGrid(DateTime start = DateTime(0), DateTime end = DateTime(0), const QString &category = {},
                    const QString &item = {}, const QString &nature = {}, const QString &state = {},
                    bool keepCursor = false);

// True when the ledger grid ends with the blank row and the totals row (false after a grid set-up,
// which leaves only the header row). Row insertion and in-place writes require it.
bool LedgerGridHasFixedRows();
// Writes the current record of "账务" (selected and positioned by the caller) into the seven cells
// of `row` and puts the cursor on (row, 0). Acts only on a listed-entry row (1 .. row count - 3)
// of a grid that has its fixed rows; returns whether it wrote.
bool WriteLedgerGridRow(int row);
// Recomputes the page totals from rows 1 .. row count - 3 and rewrites the totals row; does
// nothing when the grid lacks its fixed rows.
void RecalcLedgerTotals();
// RecalcLedgerTotals after an entry was inserted as the last listed row. When the totals are
// those of the rows above it, only that row is added (the same sums, in the same order, without
// reading every row again); otherwise every row is summed.
void RecalcLedgerTotalsAfterAppend();

// Lists the entry just added (the last record of 账务) in a new row directly above the blank row,
// whether or not the saved filter lists it, and adds it to the page totals. A grid that a grid
// set-up cut back to its header row gets its blank row and totals row first. The refresh when
// the add window closes settles the list.
void ListAddedLedgerEntry();

// Handlers of the page.
void OnLedgerTabChange();
void OnLedgerTabExtraEvent();     // double-click on a tab: CategoryWindow on book "账务"
void OnLedgerGridDoubleClick();   // LedgerEditWindow on a listed entry only
void OnLedgerToolbarClick(int index);
void OpenCategoryWindowFromLedger();

}   // namespace lhj
