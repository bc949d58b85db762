#include "books/BookPage.h"

#include <array>
#include <optional>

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
constexpr size_t kMaxBookColumns = 5;   // the phone book's: number, name, telephone, mobile, QQ
constexpr int kAddItem = 1, kCategoriesItem = 3, kFindItem = 5, kPrintItem = 7, kExportItem = 9;
}   // namespace

BookPage::BookPage(BookPageTable table) : table_(std::move(table)) {
    Q_ASSERT(table_.columns.size() < kMaxBookColumns);
}

Grid *BookPage::grid() const { return PageOf(table_.page).grid(); }

QString BookPage::currentCategory() const { return CurrentTabCategory(PageOf(table_.page).tabs); }

void BookPage::writeRow(Grid &grid, int row, DateTexts &dates) const {
    RecordStore &store = Store();
    std::array<QString, kMaxBookColumns> cells;
    cells[0] = NumberCell(grid, row, 0, NumberText(store.CurrentRecordNumber()));
    size_t count = 1;
    for (const BookColumn &column : table_.columns) {
        const Value value = store.ReadField(column.field);
        cells[count++] = column.dateTime ? dates.of(value.toDateTime()) : value.toText();
    }
    grid.moveRowTexts(row, std::span(cells.data(), count));
}

void BookPage::fill() const {
    Grid *grid = this->grid();
    if (!grid) return;
    RecordStore &store = Store();
    store.SelectRecordFile(table_.alias);
    const QString category = currentCategory();
    // The rows of the last fill are written over in place and the rest cut at the end: the texts
    // they held are let go one row at a time, where their memory serves the next row.
    if (grid->rowCount() < 1) grid->setRowCount(1);
    int row = 0;   // the last row written
    DateTexts dates;
    {
        LoadProgress progress(store.RecordCount());
        for (store.GoFirstRecord(); !store.IsPastLastRecord(); store.SkipRecords(1)) {
            progress.setPosition(store.CurrentRecordNumber());
            if (store.ReadField(table_.categoryField).text() != category) continue;
            if (++row == grid->rowCount()) grid->appendRow();
            writeRow(*grid, row, dates);
        }
    }
    grid->setRowCount(row + 1);
    grid->setCursorCell(row, 0);
}

void BookPage::listMatches(const std::function<bool()> &matches) const {
    Grid *grid = this->grid();
    if (!grid) return;
    RecordStore &store = Store();
    store.SelectRecordFile(table_.alias);
    grid->setRowCount(1);
    DateTexts dates;
    for (store.GoFirstRecord(); !store.IsPastLastRecord(); store.SkipRecords(1)) {
        if (!matches()) continue;
        grid->appendRow();
        writeRow(*grid, grid->rowCount() - 1, dates);
    }
}

void BookPage::appendCurrentRecord() const {
    Grid *grid = this->grid();
    if (!grid) return;
    DateTexts dates;
    grid->appendRow();
    writeRow(*grid, grid->rowCount() - 1, dates);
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
    default:
        break;
    }
}

bool BookPage::goToRecord(int number) const {
    RecordStore &store = Store();
    store.SelectRecordFile(table_.alias);
    if (number >= 1 && store.GoToRecord(number)) return true;
    TheDesktop().MessageBox(QStringLiteral("记录不存在"));
    return false;
}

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
    fill();
    return true;
}

bool BookPage::deleteRecord(int number) const {
    if (!goToRecord(number)) return false;
    RecordStore &store = Store();
    store.DeleteRecord();
    store.PurgeDeletedRecords();
    fill();
    return true;
}

}   // namespace lhj
