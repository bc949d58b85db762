/*
 * Implements the page behaviour the record books share, with the differences read from the table
 * given at construction. The store has one selected file and one current record, and the methods
 * pass records to each other through that position rather than as arguments. A listing therefore
 * selects the book's file, walks it and writes a row from wherever the store stands. The number
 * written in column 0 comes back through selectedRecord and goToRecord when a record is to be
 * changed.
 */
#include "books/BookPage.h"

#include <array>

#include "app/Categories.h"
#include "app/CategoryWindow.h"
#include "app/CoreState.h"
#include "app/ListFill.h"
#include "app/LoadProgressWindow.h"
#include "app/Program.h"
#include "app/SpreadsheetExport.h"
#include "text/Conversions.h"
#include "ui/Desktop.h"
#include "ui/Grid.h"

namespace lhj {

namespace {

// Counts column 0, so a table may list at most four fields. WriteRow spells out its five cells by
// hand and has to change together with this number.
constexpr size_t kMaxBookColumns = 5;   // the phone book's: number, name, telephone, mobile, QQ
constexpr int kAddItem = 1, kCategoriesItem = 3, kFindItem = 5, kPrintItem = 7, kExportItem = 9;
const QString kNoText;

// The handles of a book's category field and of its listed fields, taken once for a fill.
struct BookFields {
    BookFields(const RecordEngine &store, const BookPageTable &table) : table(table) {
        category = store.FieldHandleOf(table.alias, table.categoryField);
        for (size_t i = 0; i < table.columns.size(); ++i)
            columns[i] = store.FieldHandleOf(table.alias, table.columns[i].field);
    }
    const BookPageTable &table;
    FieldHandle category;
    // Entries past the table's own columns are never looked up, so they must not be read; WriteRow
    // checks the index first.
    std::array<FieldHandle, kMaxBookColumns - 1> columns;
};

// The row of the current record of the book's file. A book of fewer columns has a grid of fewer
// columns, which keeps only the cells it has columns for.
void WriteRow(Grid &grid, int row, const BookFields &field, DateTexts &dates) {
    const RecordStore &store = Store();
    const std::vector<BookColumn> &columns = field.table.columns;
    const auto cell = [&](size_t i) -> const QString & {
        // The lambda returns a reference, so the blank cell needs an object that outlives the
        // call. With the notepad's two columns, cell(2) and cell(3) end here.
        if (i >= columns.size()) return kNoText;
        return columns[i].dateTime ? dates.of(store.ReadDateTime(field.columns[i])) : store.ReadText(field.columns[i]);
    };
    grid.setRowCells(row, {NumberText(store.CurrentRecordNumber()), cell(0), cell(1), cell(2), cell(3)});
}

}   // namespace

BookPage::BookPage(BookPageTable table) : table_(std::move(table)) {
    // Four listed columns pass and a fifth would overrun the array of handles in BookFields.
    Q_ASSERT(table_.columns.size() < kMaxBookColumns);
}

Grid *BookPage::grid() const { return PageOf(table_.page).grid(); }

QString BookPage::currentCategory() const { return CurrentTabCategory(PageOf(table_.page).tabs); }

void BookPage::fill() const {
    Grid *grid = this->grid();
    if (!grid) return;
    RecordStore &store = Store();
    store.SelectRecordFile(table_.alias);
    const QString category = currentCategory();
    // The rows of the last fill are written over in place and the rest cut at the end: the texts
    // they held are let go one row at a time, where their memory serves the next row.
    if (grid->rowCount() < 1) grid->setRowCount(1);
    // Row 0 is the header. If the last fill left 4 rows and five records match now, rows 1 to 3
    // are overwritten and rows 4 and 5 appended; if one matches, the grid is cut to 2 rows below.
    int row = 0;   // the last row written
    DateTexts dates;
    const BookFields field(store, table_);
    TextMatch inCategory(category);
    {
        // The inner block ends the progress object's life before the grid is cut and the cursor
        // placed.
        LoadProgress progress(store.RecordCount());
        for (store.GoFirstRecord(); !store.IsPastLastRecord(); store.SkipRecords(1)) {
            // Set before the category test, so that skipped records move the progress on as well.
            progress.setPosition(store.CurrentRecordNumber());
            if (!inCategory(store.ReadText(field.category))) continue;
            if (++row == grid->rowCount()) grid->appendRow();
            WriteRow(*grid, row, field, dates);
        }
    }
    grid->setRowCount(row + 1);
    grid->setCursorCell(row, 0);
}

// The condition gets no argument and reads the store's current record. It must leave the selected
// file and the position as they are, because WriteRow and SkipRecords carry on from there.
void BookPage::listMatches(const std::function<bool()> &matches) const {
    Grid *grid = this->grid();
    if (!grid) return;
    RecordStore &store = Store();
    store.SelectRecordFile(table_.alias);
    grid->setRowCount(1);
    DateTexts dates;
    const BookFields field(store, table_);
    for (store.GoFirstRecord(); !store.IsPastLastRecord(); store.SkipRecords(1)) {
        if (!matches()) continue;
        grid->appendRow();
        WriteRow(*grid, grid->rowCount() - 1, field, dates);
    }
}

void BookPage::appendCurrentRecord() const {
    Grid *grid = this->grid();
    if (!grid) return;
    DateTexts dates;
    grid->appendRow();
    // The field handles are looked up again on each call, which suits a single added row; the
    // walks above take them once.
    WriteRow(*grid, grid->rowCount() - 1, BookFields(Store(), table_), dates);
}

int BookPage::selectedRecord() const {
    const Grid *grid = this->grid();
    return grid ? ToInteger(grid->cellText(grid->cursorRow(), 0)) : 0;
}

void BookPage::onToolbarClick(int index) const {
    Grid *grid = this->grid();
    switch (index) {
    case kAddItem:
        table_.openEditWindow();
        break;
    case kCategoriesItem:
        // OpenCategoryWindow takes no argument, so the book is named in this shared state before
        // the call.
        CurrentBookName() = table_.bookName;
        OpenCategoryWindow();
        break;
    case kFindItem:
        table_.openFindWindow();
        break;
    case kPrintItem:
        if (grid) TheDesktop().PrintGrid(*grid);
        break;
    case kExportItem:
        if (grid) ExportGridToSpreadsheet(PageOf(table_.page).window, *grid);
        break;
    // Separators have indexes of their own, such as 2 and 4, and land here without effect.
    default:
        break;
    }
}

bool BookPage::goToRecord(int number) const {
    RecordStore &store = Store();
    store.SelectRecordFile(table_.alias);
    // The 0 that selectedRecord gives for the header row is turned down before the store is asked.
    if (number >= 1 && store.GoToRecord(number)) return true;
    TheDesktop().MessageBox(QStringLiteral("记录不存在"));
    return false;
}

// Does not refill the list, unlike modifyRecord and deleteRecord; a new row is left to the caller.
bool BookPage::addRecord(const FieldValues &values, const QString &refusedText) const {
    RecordStore &store = Store();
    store.SelectRecordFile(table_.alias);
    if (store.AddRecord(values)) return true;
    TheDesktop().MessageBox(refusedText);
    return false;
}

bool BookPage::modifyRecord(int number, const FieldValues &values) const {
    if (!goToRecord(number)) return false;
    if (!Store().ModifyRecord(values)) {
        TheDesktop().MessageBox(QStringLiteral("添加记录出错!"));
        return false;
    }
    // The refill walks the file, so the store no longer stands on the changed record afterwards.
    fill();
    return true;
}

bool BookPage::deleteRecord(int number) const {
    if (!goToRecord(number)) return false;
    RecordStore &store = Store();
    store.DeleteRecord();
    // Purging comes before the refill because column 0 shows record numbers. Deleting record 3 of
    // 5 turns the old record 4 into 3, and a number held from before may then name another record.
    store.PurgeDeletedRecords();
    fill();
    return true;
}

}   // namespace lhj
