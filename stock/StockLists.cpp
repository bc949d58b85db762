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

// How the three lists differ.
struct ListShape {
    const QString &filterFile;
    const QString &alias;
    const QString *kind;   // the 性质 a movement must have; nullptr: every record is tested
    // The fields of columns 1 to 7. Columns 1 to 4 (时间, 分类, 名称, 编码) are also the fields
    // the filter tests; with totals, columns 5 and 7 (数量, 实账) are summed.
    std::array<const QString *, kShownFields> fields;
    bool totals;   // the blank row and the totals row end the list
};

const ListShape &ShapeOf(StockList list) {
    using M = StockMovement;
    using I = StockItem;
    static const ListShape shapes[] = {
        {ViewFilterFile::Sales,
         M::Alias,
         &MovementKind::Sale,
         {&M::Time, &M::Category, &M::Name, &M::Code, &M::Quantity, &M::SalePrice, &M::Amount},
         true},
        {ViewFilterFile::Purchases,
         M::Alias,
         &MovementKind::Purchase,
         {&M::Time, &M::Category, &M::Name, &M::Code, &M::Quantity, &M::PurchasePrice, &M::Amount},
         true},
        {ViewFilterFile::Stock,
         I::Alias,
         nullptr,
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

void FillList(StockList list, const ListFilter &filter) {
    Grid *grid = GridOf(list);
    if (!grid) return;
    const ListShape &shape = ShapeOf(list);
    const auto &f = shape.fields;

    RecordStore &store = Store();
    store.SelectRecordFile(shape.alias);
    store.GoFirstRecord();
    // The rows of the last fill are written over in place and the rest cut afterwards; a cell
    // that reads the same keeps its string (NumberCell).
    if (grid->rowCount() < 1) grid->setRowCount(1);
    int row = 0;   // the last row written
    double quantity = 0.0, amount = 0.0;
    DateTexts dates;
    {
        LoadProgress progress(store.RecordCount(), grid);
        for (; !store.IsPastLastRecord(); store.SkipRecords(1)) {
            if (shape.kind && store.ReadField(StockMovement::Kind).toText() != *shape.kind) continue;
            const DateTime time = store.ReadField(*f[0]).toDateTime();
            if (!filter.dates.contains(time)) continue;
            QString category = store.ReadField(*f[1]).toText();
            if (!filter.category.isEmpty() && category != filter.category) continue;
            QString name = store.ReadField(*f[2]).toText();
            if (!filter.name.isEmpty() && name != filter.name) continue;
            QString code = store.ReadField(*f[3]).toText();
            if (!filter.code.isEmpty() && code != filter.code) continue;

            const double fifth = store.ReadField(*f[4]).toNumber(), sixth = store.ReadField(*f[5]).toNumber(),
                         seventh = store.ReadField(*f[6]).toNumber();
            if (shape.totals) {
                quantity += fifth;
                amount += seventh;
            }
            const int number = store.CurrentRecordNumber();
            if (++row == grid->rowCount()) grid->appendRow();
            std::array<QString, kListColumns> cells{NumberCell(*grid, row, 0, NumberText(number)),
                                                    dates.of(time),
                                                    std::move(category),
                                                    std::move(name),
                                                    std::move(code),
                                                    NumberCell(*grid, row, 5, NumberText(fifth)),
                                                    NumberCell(*grid, row, 6, NumberText(sixth)),
                                                    NumberCell(*grid, row, 7, NumberText(seventh))};
            grid->moveRowTexts(row, cells);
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
    return ShapeOf(list).totals ? grid.rowCount() - 3 : grid.rowCount() - 1;
}

}   // namespace

QString ViewFilterPathOf(StockList list) { return JoinPath(ProgramDirectory(), ShapeOf(list).filterFile); }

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

QString CurrentListedGoodsName() {
    if (!CurrentListedRecord(StockList::Stock)) return {};
    const Grid *grid = GridOf(StockList::Stock);
    return grid->cellText(grid->cursorRow(), 3);
}

void OnCompanyTabChange() {
    const TabControl *tabs = PageOf(Page::Stock).tabs;
    if (!tabs) return;
    const int tab = tabs->currentIndex();
    if (tab >= int(StockList::Sales) && tab <= int(StockList::Stock)) RefreshStockPageList(StockList(tab));
}

}   // namespace lhj
