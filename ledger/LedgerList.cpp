/*
 * Fills the ledger grid from the entries of 账务 that pass the saved filter and keeps the page
 * totals in step with the rows. The grid has one fixed layout: header in row 0, listed entries
 * from row 1, then a blank row and the totals row, so the last entry is at row count - 3. A
 * refresh loads the filter, walks the record file once and lays out the whole grid, while an added
 * entry gets its own row and a small update of the totals. Totals, filter and the number of summed
 * rows live in TheLedgerList, which the routines share.
 */
#include "ledger/LedgerList.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/Categories.h"
#include "app/CategoryWindow.h"
#include "app/CoreState.h"
#include "app/GridSetUp.h"
#include "app/ListFill.h"
#include "app/LoadProgressWindow.h"
#include "app/Pages.h"
#include "app/Program.h"
#include "app/SpreadsheetExport.h"
#include "ledger/LedgerAddWindow.h"
#include "ledger/LedgerEditWindow.h"
#include "ledger/LedgerFilterWindow.h"
#include "ledger/LedgerItemWindow.h"
#include "ledger/LedgerState.h"
#include "ledger/SettlementWindow.h"
#include "text/Conversions.h"
#include "text/IniFile.h"
#include "text/Paths.h"
#include "ui/Desktop.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"

namespace lhj {

namespace {

const QString kTotalsLabel = QStringLiteral("此页:");
const QString kInLabel = QStringLiteral("进账:");
const QString kOutLabel = QStringLiteral("出账:");
const QString kRestLabel = QStringLiteral("剩余:");
constexpr int kLedgerColumns = 7;
constexpr unsigned kWhiteCells = 0xFFFFFF;

Grid *LedgerGrid() { return LedgerGridRef(); }

// The last cell is derived here and stored nowhere: with 100 in and 30 out it shows 70.
void WriteTotalsRow(Grid &grid, int row) {
    const LedgerPageTotals &t = TheLedgerList().totals;
    grid.setRowTexts(row, {kTotalsLabel, kInLabel, ToText(t.moneyIn), kOutLabel, ToText(t.moneyOut), kRestLabel,
                           ToText(t.moneyIn - t.moneyOut)});
}

// The seven cells of a listed entry from the current record of "账务".
void WriteEntryCells(Grid &grid, int row, const LedgerEntryFields &field, const QString &time, const QString &nature,
                     double amount) {
    // Three columns are read back from the grid later: 0, the record number, by the double-click
    // handler, and 3 and 5, amount and nature, when the totals are summed again. Moving a cell
    // here means changing those readers too.
    const RecordStore &store = Store();
    grid.setRowCells(row, {NumberText(store.CurrentRecordNumber()), time, store.ReadText(field.item),
                           NumberText(amount), store.ReadText(field.remark), nature, store.ReadText(field.state)});
}

void AddToTotals(bool moneyIn, double amount) {
    LedgerPageTotals &t = TheLedgerList().totals;
    if (moneyIn)
        t.moneyIn += amount;
    else
        t.moneyOut += amount;
}

void AddToTotals(const QString &nature, double amount) { AddToTotals(EntryNature::IsMoneyIn(nature), amount); }

// Both an omitted end date (day 0) and the empty date mean an open end; without this test every
// later entry would fall beyond the bound.
bool IsNoUpperBound(DateTime end) { return end.days == 0.0 || end == kEmptyDate; }

}   // namespace

QString LedgerDisplayFilterPath() {
    const QString &path = DefaultViewPath();
    return path.isEmpty() ? JoinPath(ProgramDirectory(), QStringLiteral("/默认显示.ini")) : path;
}

// The result refers to the shared filter, so the next call overwrites what an earlier caller still
// refers to.
const LedgerDisplayFilter &LoadLedgerDisplayFilter() {
    const QString path = LedgerDisplayFilterPath();
    const QString &section = LedgerDisplayFilter::Section;
    LedgerDisplayFilter &f = TheLedgerList().filter;
    f.start = TextToDateTime(ReadIniItem(path, section, LedgerDisplayFilter::StartKey));
    f.end = TextToDateTime(ReadIniItem(path, section, LedgerDisplayFilter::EndKey));
    f.item = ReadIniItem(path, section, LedgerDisplayFilter::ItemKey);
    f.nature = ReadIniItem(path, section, LedgerDisplayFilter::NatureKey);
    f.state = ReadIniItem(path, section, LedgerDisplayFilter::StateKey);
    return f;
}

QString GetCurrentLedgerCategory() { return CurrentTabCategory(PageOf(Page::Ledger).tabs); }

void RefreshLedgerGrid() {
    // Taken as a copy: the texts go on by reference and must not change under the fill if the
    // shared filter is loaded again.
    const LedgerDisplayFilter f = LoadLedgerDisplayFilter();
    FillLedgerGrid(f.start, f.end, GetCurrentLedgerCategory(), f.item, f.nature, f.state);
}

void FillLedgerGrid(DateTime start, DateTime end, const QString &category, const QString &item, const QString &nature,
                    const QString &state, bool keepCursor) {
    Grid *grid = LedgerGrid();
    if (!grid) return;
    // The cursor is read before the row count changes, since the old position is what keepCursor
    // restores.
    const int keptRow = grid->cursorRow();
    const int keptColumn = grid->cursorColumn();

    RecordStore &store = Store();
    store.SelectRecordFile(LedgerEntry::Alias);
    store.GoFirstRecord();
    // The totals start from zero because the walk below adds each listed entry to them.
    TheLedgerList().totals = LedgerPageTotals{};
    // The rows of the last fill are written over in place and the rest cut at the end: the
    // texts they held are let go one row at a time, where their memory serves the next row.
    // There are rows for every entry from the start (those not used go at the end).
    grid->setRowCount(std::max(grid->rowCount(), store.RecordCount() + 1));
    int row = 0;   // the last row written
    const bool upperBound = !IsNoUpperBound(end);
    // Bounds, field handles and text matchers are set up once here, so the loop does not build
    // them again for each record.
    const DateTimeBound from(start), to(end);
    DateTexts dates;
    const LedgerEntryFields field(store);
    TextMatch inCategory(category), ofItem(item), ofNature(nature), inState(state), moneyIn(EntryNature::In);
    {
        // The inner block ends the progress object before the rows are cut and the totals written.
        LoadProgress progress(store.RecordCount());
        for (; !store.IsPastLastRecord(); store.SkipRecords(1)) {
            progress.setPosition(store.CurrentRecordNumber());
            const DateTime time = store.ReadDateTime(field.time);
            // compare gives the place of the time relative to the bound: negative is before it,
            // positive after it. A time equal to either bound is listed.
            if (from.compare(time) < 0) continue;
            if (upperBound && to.compare(time) > 0) continue;
            if (!category.isEmpty() && !inCategory(store.ReadText(field.category))) continue;
            if (!item.isEmpty() && !ofItem(store.ReadText(field.item))) continue;
            const QString &entryNature = store.ReadText(field.nature);
            if (!nature.isEmpty() && !ofNature(entryNature)) continue;
            if (!state.isEmpty() && !inState(store.ReadText(field.state))) continue;
            const double amount = store.ReadNumber(field.amount);
            AddToTotals(moneyIn(entryNature), amount);
            // The row count set above already covers the header and every counted record, so a row
            // is appended only if the walk lists more entries than RecordCount gave.
            if (++row == grid->rowCount()) grid->appendRow();
            WriteEntryCells(*grid, row, field, dates.of(time), entryNature, amount);
        }
    }
    // Recorded for RecalcLedgerTotalsAfterAppend, which trusts the totals only when this count
    // fits the grid.
    TheLedgerList().totalledRows = row;
    // Cuts the rows left from a longer fill. With 5 entries listed, 6 rows stay, the two appended
    // below make 8, the blank row is 6 and the totals row 7.
    grid->setRowCount(row + 1);
    if (row >= 1)   // white, as new rows are; the header row keeps its own
        grid->setBlockColor(1, 0, row, grid->columnCount() - 1, kWhiteCells);
    grid->appendRow();
    grid->appendRow();
    WriteTotalsRow(*grid, grid->rowCount() - 1);

    // The new list may be shorter than the old one, hence the clamping. The inner max keeps the
    // upper limit from falling below 0, which std::clamp does not allow.
    if (keepCursor)
        grid->setCursorCell(std::clamp(keptRow, 0, grid->rowCount() - 1),
                            std::clamp(keptColumn, 0, std::max(0, grid->columnCount() - 1)));
    else   // the cursor on the last entry, with the totals row below it in view
        grid->setCursorCell(grid->rowCount() - 3, 0, grid->rowCount() - 1);
}

// Three rows are the least a complete grid has: header, blank and totals. The label in the first
// cell identifies the totals row, and all seven cells above it must be empty.
bool LedgerGridHasFixedRows() {
    Grid *grid = LedgerGrid();
    if (!grid) return false;
    const int rows = grid->rowCount();
    if (rows < 3 || grid->cellText(rows - 1, 0) != kTotalsLabel) return false;
    for (int column = 0; column < kLedgerColumns; ++column)
        if (!grid->cellText(rows - 2, column).isEmpty()) return false;
    return true;
}

// In a grid of 8 rows this accepts rows 1 to 5; header, blank and totals rows are refused. The
// store must already stand on the wanted record, as nothing here selects or moves it.
bool WriteLedgerGridRow(int row) {
    Grid *grid = LedgerGrid();
    if (!grid || !LedgerGridHasFixedRows() || row < 1 || row > grid->rowCount() - 3) return false;
    const RecordStore &store = Store();
    const LedgerEntryFields field(store);
    WriteEntryCells(*grid, row, field, ToText(store.ReadDateTime(field.time)), store.ReadText(field.nature),
                    store.ReadNumber(field.amount));
    grid->setCursorCell(row, 0);
    return true;
}

// Sums the texts shown in the cells and not the records, so it needs no record file selected and
// leaves the store's position alone.
void RecalcLedgerTotals() {
    Grid *grid = LedgerGrid();
    if (!grid || !LedgerGridHasFixedRows()) return;
    TheLedgerList().totals = LedgerPageTotals{};
    const int last = grid->rowCount() - 3;
    for (int row = 1; row <= last; ++row) AddToTotals(grid->cellText(row, 5), TextToNumber(grid->cellText(row, 3)));
    TheLedgerList().totalledRows = last;
    WriteTotalsRow(*grid, grid->rowCount() - 1);
}

void RecalcLedgerTotalsAfterAppend() {
    Grid *grid = LedgerGrid();
    if (!grid || !LedgerGridHasFixedRows()) return;
    const int last = grid->rowCount() - 3;
    LedgerListState &state = TheLedgerList();
    // After 5 summed rows an insertion gives last = 6, and 5 == 6 - 1 lets row 6 be added alone.
    // The initial -1 never fits, so totals that were never summed are computed in full.
    if (last < 1 || state.totalledRows != last - 1) {
        RecalcLedgerTotals();
        return;
    }
    AddToTotals(grid->cellText(last, 5), TextToNumber(grid->cellText(last, 3)));
    state.totalledRows = last;
    WriteTotalsRow(*grid, grid->rowCount() - 1);
}

void ListAddedLedgerEntry() {
    Grid *grid = LedgerGrid();
    if (!grid || grid->rowCount() < 1) return;
    // After a grid set-up the grid holds only its header row: the blank and totals rows first.
    if (!LedgerGridHasFixedRows()) {
        grid->appendRow();
        grid->appendRow();
        // The label alone is enough for LedgerGridHasFixedRows to accept the grid; the other cells
        // are written with the totals at the end.
        grid->setCellText(grid->rowCount() - 1, 0, kTotalsLabel);
    }
    // The new row takes the place of the blank row, which moves down: with 8 rows it goes in at 6,
    // and 9 - 3 = 6 finds it again below.
    grid->insertRow(grid->rowCount() - 2);
    RecordStore &store = Store();
    store.SelectRecordFile(LedgerEntry::Alias);
    if (store.GoToRecord(store.RecordCount())) WriteLedgerGridRow(grid->rowCount() - 3);
    RecalcLedgerTotalsAfterAppend();
}

void OnLedgerTabChange() { RefreshLedgerGrid(); }

// The book is handed over through CurrentBookName, since OpenCategoryWindow takes no argument, so
// it has to be set first.
void OpenCategoryWindowFromLedger() {
    CurrentBookName() = QStringLiteral("账务");
    OpenCategoryWindow();
}

void OnLedgerTabExtraEvent() { OpenCategoryWindowFromLedger(); }

void OnLedgerGridDoubleClick() {
    Grid *grid = LedgerGrid();
    if (!grid) return;
    const int row = grid->cursorRow();
    if (row < 1 || row > grid->rowCount() - 3) return;
    // The record number comes from the first cell and not from the row, because a filter makes
    // them differ: row 2 may show record 17.
    const QString id = grid->cellText(row, 0);
    if (id.isEmpty()) return;
    const int number = ToInteger(id);
    RecordStore &store = Store();
    store.SelectRecordFile(LedgerEntry::Alias);
    if (!store.GoToRecord(number)) return;
    OpenLedgerEditWindow(number);
}

// Acts on the even indexes 0 to 12; any other index does nothing. Printing and export are skipped
// when there is no grid.
void OnLedgerToolbarClick(int index) {
    switch (index) {
    case 0:
        OpenLedgerAddWindow();
        break;
    case 2:
        OpenLedgerFilterWindow();
        break;
    case 4:
        OpenLedgerItemWindow();
        break;
    case 6:
        OpenCategoryWindowFromLedger();
        break;
    case 8:
        OpenSettlementWindow();
        break;
    case 10:
        if (Grid *grid = LedgerGrid()) TheDesktop().PrintGrid(*grid);
        break;
    case 12:
        if (Grid *grid = LedgerGrid()) ExportGridToSpreadsheet(PageOf(Page::Ledger).window, *grid);
        break;
    default:
        break;
    }
}

}   // namespace lhj
