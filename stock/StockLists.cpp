/*
 * Fills the three grids of the stock page from the record files and finds the record behind a
 * grid's current row. A single routine, FillList, serves all three lists, with their differences
 * held in the table of ShapeOf. The refresh functions take the filter from the list's saved file,
 * while the Fill functions take it from their arguments. Column 0 of each data row keeps the
 * record number, and CurrentListedRecord uses it to get from the grid back to the store.
 */
#include "stock/StockLists.h"

#include <array>

#include "app/ListFill.h"
#include "app/LoadProgressWindow.h"
#include "app/Pages.h"
#include "app/Program.h"
#include "stock/FilterDates.h"
#include "stock/StockRecords.h"
#include "stock/ViewFilterFile.h"
#include "text/Conversions.h"
#include "text/Paths.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"

namespace lhj {

namespace {

constexpr int kListColumns = 8;
constexpr int kShownFields = kListColumns - 1;   // columns 1 to 7; column 0 is the record number
const QString kNoKind;

// How the three lists differ.
struct ListShape {
    const QString &filterFile;
    const QString &alias;
    const QString &kind;   // the 性质 a movement must have; empty: no test (a stock item has none)
    // The fields of columns 1 to 7. Columns 1 to 4 (时间, 分类, 名称, 编码) are also the fields
    // the filter tests; with totals, columns 5 and 7 (数量, 实账) are summed.
    std::array<const QString *, kShownFields> fields;
    bool totals;   // the blank row and the totals row end the list
};

const ListShape &ShapeOf(StockList list) {
    using M = StockMovement;
    using I = StockItem;
    // The list's value is the index, so these entries must stay in the order of StockList. GridOf
    // and OnCompanyTabChange rely on the same order for grids and tabs.
    static const ListShape shapes[] = {
        {ViewFilterFile::Sales,
         M::Alias,
         MovementKind::Sale,
         {&M::Time, &M::Category, &M::Name, &M::Code, &M::Quantity, &M::SalePrice, &M::Amount},
         true},
        {ViewFilterFile::Purchases,
         M::Alias,
         MovementKind::Purchase,
         {&M::Time, &M::Category, &M::Name, &M::Code, &M::Quantity, &M::PurchasePrice, &M::Amount},
         true},
        {ViewFilterFile::Stock,
         I::Alias,
         kNoKind,
         {&I::Time, &I::Category, &I::Name, &I::Code, &I::Quantity, &I::PurchasePrice, &I::SalePrice},
         false},
    };
    return shapes[int(list)];
}

Grid *GridOf(StockList list) { return PageOf(Page::Stock).grid(size_t(list)); }

// ListTotalsRow: columns 0, 4 to 7; 1 to 3 stay empty.
QStringList TotalsRow(double quantity, double amount) {
    return {QStringLiteral("统计:"),
            {},
            {},
            {},
            QStringLiteral("总量: "),
            ToText(quantity),
            QStringLiteral("总额: "),
            ToText(amount) + QStringLiteral("元")};
}

struct ListFilter {
    DateRange dates;
    QString category;
    QString name;
    QString code;
};

// Makes one pass in file order and gives a row to each record that passes the kind, date,
// category, name and code tests; an empty text filter lets every value through. It selects the
// list's file and leaves the store past the last record, so a caller must position the store again
// before using a record.
void FillList(StockList list, const ListFilter &filter) {
    Grid *grid = GridOf(list);
    if (!grid) return;
    const ListShape &shape = ShapeOf(list);

    RecordStore &store = Store();
    store.SelectRecordFile(shape.alias);
    store.GoFirstRecord();
    // The rows of the last fill are written over in place and the rest cut afterwards.
    if (grid->rowCount() < 1) grid->setRowCount(1);
    // Row 0 is the header, so this is also the number of records listed so far.
    int row = 0;   // the last row written
    double quantity = 0.0, amount = 0.0;
    DateTexts dates;
    std::array<FieldHandle, kShownFields> f;
    // The handles are looked up once, before the loop. Their index is the grid column less one:
    // f[0] is the time in column 1, f[6] the last field in column 7.
    for (size_t i = 0; i < f.size(); ++i) f[i] = store.FieldHandleOf(shape.alias, *shape.fields[i]);
    const bool ofOneKind = !shape.kind.isEmpty();
    const FieldHandle kind = ofOneKind ? store.FieldHandleOf(shape.alias, StockMovement::Kind) : FieldHandle();
    TextMatch ofKind(shape.kind), inCategory(filter.category), ofName(filter.name), ofCode(filter.code);
    {
        // The inner block ends the progress display before the rows are trimmed and the totals
        // added.
        LoadProgress progress(store.RecordCount(), grid);
        for (; !store.IsPastLastRecord(); store.SkipRecords(1)) {
            if (ofOneKind && !ofKind(store.ReadText(kind))) continue;
            const DateTime time = store.ReadDateTime(f[0]);
            if (!filter.dates.contains(time)) continue;
            const QString &category = store.ReadText(f[1]);
            if (!filter.category.isEmpty() && !inCategory(category)) continue;
            const QString &name = store.ReadText(f[2]);
            if (!filter.name.isEmpty() && !ofName(name)) continue;
            const QString &code = store.ReadText(f[3]);
            if (!filter.code.isEmpty() && !ofCode(code)) continue;

            const double fifth = store.ReadNumber(f[4]), sixth = store.ReadNumber(f[5]),
                         seventh = store.ReadNumber(f[6]);
            if (shape.totals) {
                // Added up after all the tests, so the totals cover the listed rows only.
                quantity += fifth;
                amount += seventh;
            }
            const int number = store.CurrentRecordNumber();
            // The grid grows only when the old rows are used up. With 20 rows left from the last
            // fill and 3 matches, rows 1 to 3 are overwritten and the count is then cut to 4.
            if (++row == grid->rowCount()) grid->appendRow();
            grid->setRowCells(row, {NumberText(number), dates.of(time), category, name, code, NumberText(fifth),
                                    NumberText(sixth), NumberText(seventh)});
            // Measured in record numbers, because the display was given the record count of the
            // whole file and not the number of matches.
            progress.setPosition(number);
        }
    }
    grid->setRowCount(row + 1);
    if (shape.totals) {
        grid->appendRow();
        grid->appendRow();
        grid->setRowTexts(grid->rowCount() - 1, TotalsRow(quantity, amount));
    }
    // Where a fill that starts from the header row alone leaves it.
    grid->setCursorCell(0, grid->cursorColumn());
}

// The last row of the list that can be a data row.
int LastDataRow(StockList list, const Grid &grid) {
    // Five sales make 8 rows: the header, rows 1 to 5, the blank row 6 and the totals row 7; 8 - 3
    // gives 5. With no sales there are 3 rows and the result is 0, which no data row can satisfy.
    return ShapeOf(list).totals ? grid.rowCount() - 3 : grid.rowCount() - 1;
}

}   // namespace

QString ViewFilterPathOf(StockList list) { return JoinPath(ProgramDirectory(), ShapeOf(list).filterFile); }

// The saved filter is read anew at each refresh, so a filter passed to one of the Fill functions
// lasts only until the next refresh of that list.
void RefreshStockPageList(StockList list) {
    const ViewFilterTexts saved = ReadViewFilter(ViewFilterPathOf(list));
    FillList(list, {SavedDateRange(saved.start, saved.end), saved.category, saved.name, saved.code});
}

void RefreshSalesList() { RefreshStockPageList(StockList::Sales); }
void RefreshPurchaseList() { RefreshStockPageList(StockList::Purchases); }
void RefreshStockList() { RefreshStockPageList(StockList::Stock); }

void FillSalesGrid(DateTime start, DateTime end, const QString &category, const QString &name, const QString &code) {
    FillList(StockList::Sales, {{start, end}, category, name, code});
}

void FillPurchaseGrid(DateTime start, DateTime end, const QString &category, const QString &name, const QString &code) {
    FillList(StockList::Purchases, {{start, end}, category, name, code});
}

void FillStockGrid(DateTime start, DateTime end, const QString &category, const QString &name, const QString &code) {
    FillList(StockList::Stock, {{start, end}, category, name, code});
}

// Returns 0 for anything but a data row whose record can still be reached. On success the list's
// file is selected and the record is current, which callers can build on. A fill puts the cursor
// on the header row, so right after a refresh the answer is 0 until a row is chosen.
int CurrentListedRecord(StockList list) {
    const Grid *grid = GridOf(list);
    if (!grid) return 0;
    const int row = grid->cursorRow();
    if (row < 1 || row > LastDataRow(list, *grid)) return 0;
    const QString id = grid->cellText(row, 0);
    if (id.isEmpty()) return 0;
    const int number = ToInteger(id);
    RecordStore &store = Store();
    store.SelectRecordFile(ShapeOf(list).alias);
    return store.GoToRecord(number) ? number : 0;
}

// The name is taken from the grid cell (column 3), not from the record; the call before it only
// makes sure that the row is a data row.
QString CurrentListedGoodsName() {
    if (!CurrentListedRecord(StockList::Stock)) return {};
    const Grid *grid = GridOf(StockList::Stock);
    return grid->cellText(grid->cursorRow(), 3);
}

void OnCompanyTabChange() {
    const TabControl *tabs = PageOf(Page::Stock).tabs;
    if (!tabs) return;
    const int tab = tabs->currentIndex();
    // The range test guards the cast: a tab index outside the three lists, such as -1 for no tab,
    // would otherwise index past the table in ShapeOf.
    if (tab >= int(StockList::Sales) && tab <= int(StockList::Stock)) RefreshStockPageList(StockList(tab));
}

}   // namespace lhj
