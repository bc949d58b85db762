/*
 * Lists the movements of one goods item in a grid and adds up what it lists. Opening the window
 * fixes the goods name and the filter file's path in shared state, after which
 * RefreshMovementDetails turns the saved filter into bounds and flags for FillDetailGrid. That
 * method walks the movement file once, filtering, summing and appending rows in the same pass.
 * Changing the filter runs the same refresh again, while printing and export work on the grid as
 * it stands.
 */
#include "stock/MovementDetailWindow.h"

#include <QFileInfo>

#include "app/GridSetUp.h"
#include "app/ListFill.h"
#include "app/LoadProgressWindow.h"
#include "app/ModalWindow.h"
#include "app/Program.h"
#include "app/SpreadsheetExport.h"
#include "stock/DetailFilter.h"
#include "stock/DetailFilterWindow.h"
#include "stock/FilterDates.h"
#include "stock/StockLists.h"
#include "stock/StockRecords.h"
#include "stock/StockState.h"
#include "text/Paths.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"
#include "ui/Grid.h"
#include "ui/Toolbar.h"

namespace lhj {

namespace {

constexpr int kDetailColumns = 10;
const QString kSaveFailed = QStringLiteral("保存设置失败");

// The totals row; columns 1 and 3 stay empty.
QStringList DetailTotalsRow(double boughtQuantity, double soldQuantity, double salesAmount, double purchasesAmount) {
    // The profit sets all listed purchases against all listed sales, not the cost of the goods
    // sold. Ten bought for 50 and two sold for 16 give 16 - 50 = -34.
    return {QStringLiteral("统计:"),
            {},
            QStringLiteral("总购量:") + ToText(boughtQuantity) + QStringLiteral("　　总售量:") + ToText(soldQuantity),
            {},
            QStringLiteral("总售额:"),
            ToText(salesAmount),
            QStringLiteral("总购额:"),
            ToText(purchasesAmount),
            QStringLiteral("总利润:"),
            ToText(salesAmount - purchasesAmount)};
}

}   // namespace

MovementDetailWindow::MovementDetailWindow(QWidget *parent)
    : DialogFrame(parent, QStringLiteral("进销明细"), 844, 520) {
    存工具条 = MakeToolbar(this, QStringLiteral("存工具条"), 10, 6, 824, 26,
                           {QStringLiteral("调整显示"), {}, QStringLiteral("打印表格"), {}, QStringLiteral("EXCEL")});
    明细表格 = MakeGrid(this, QStringLiteral("明细表格"), 10, 36, 824, 474);
    明细表格->setColumnCount(kDetailColumns);

    connect(存工具条, &Toolbar::clicked, this, &MovementDetailWindow::OnMovementDetailToolbarClick);
    OnMovementDetailWindowCreated();
}

void MovementDetailWindow::OnMovementDetailWindowCreated() {
    // Taken once, at opening; later refreshes reuse this name and do not look at the stock list's
    // row again.
    DetailItemName() = CurrentListedGoodsName();
    SetUpDetailGridColumns();
    DetailIniPath() = JoinPath(ProgramDirectory(), DetailFilter::File);
    // The defaults are written only when the file is missing, so an existing filter is never
    // overwritten here. A failed write is reported and the grid is filled all the same.
    if (!QFileInfo::exists(DetailIniPath()) && !WriteDetailFilter(DetailIniPath(), DefaultDetailFilter()))
        TheDesktop().MessageBox(kSaveFailed);
    RefreshMovementDetails();
}

void MovementDetailWindow::SetUpDetailGridColumns() {
    // The shares used below add up to the whole base: 2 × 0.05 + 0.2 + 7 × 0.1 = 1. A new column
    // needs its share taken from the others.
    const int base = 明细表格->width() - 10;
    明细表格->setRowCount(1);
    for (int column = 0; column < kDetailColumns; ++column)
        明细表格->setColumnWidth(column, ColumnWidthOf(base, column < 2 ? 0.05 : column == 2 ? 0.2 : 0.1));
    明细表格->setRowTexts(0, {"ID", "性质", "时间", "分类", "名称", "编码", "数量", "进价", "售价", "实账"});
}

void MovementDetailWindow::RefreshMovementDetails() {
    const DetailFilterTexts saved = ReadDetailFilter(DetailIniPath());
    // The end bound is already moved to 0:00 of the following day. FillDetailGrid treats it as
    // exclusive, so a caller that passes a plain end date would lose that day's movements.
    const DateRange dates = SavedDateRange(saved.start, saved.end);
    FillDetailGrid(DetailItemName(), dates.start, dates.end, saved.showPurchases, saved.showSales);
}

void MovementDetailWindow::FillDetailGrid(const QString &itemName, DateTime start, DateTime end,
                                          const QString &showPurchases, const QString &showSales) {
    using M = StockMovement;
    const DateRange dates{start, end};
    const bool hidePurchases = showPurchases == DetailFilter::Hidden, hideSales = showSales == DetailFilter::Hidden;
    RecordStore &store = Store();
    store.SelectRecordFile(M::Alias);
    store.GoFirstRecord();
    // Drops the rows of an earlier fill, totals included, and keeps the header in row 0, so a
    // refresh replaces the list instead of adding to it.
    明细表格->setRowCount(1);
    double soldQuantity = 0.0, salesAmount = 0.0, boughtQuantity = 0.0, purchasesAmount = 0.0;
    DateTexts dateTexts;
    const StockMovementFields field(store);
    TextMatch ofItem(itemName), purchase(MovementKind::Purchase), sale(MovementKind::Sale);
    {
        // Lives only to the end of this block, so the blank row and the totals are added after it
        // is destroyed.
        LoadProgress progress(store.RecordCount(), 明细表格);
        for (; !store.IsPastLastRecord(); store.SkipRecords(1)) {
            const QString &name = store.ReadText(field.name);
            // The tests run one field at a time, so a record of other goods costs no more than
            // reading its name.
            if (!ofItem(name)) continue;
            const DateTime time = store.ReadDateTime(field.time);
            if (!dates.contains(time)) continue;
            const QString &kind = store.ReadText(field.kind);
            const bool isSale = sale(kind);
            // Tests for the purchase kind itself, not for "no sale". A movement of some third kind
            // is therefore hidden by neither flag, and is summed below as bought.
            if (hidePurchases && purchase(kind)) continue;
            if (hideSales && isSale) continue;

            const double quantity = store.ReadNumber(field.quantity), amount = store.ReadNumber(field.amount);
            // Summing comes after all the filters, so the totals cover exactly the rows listed;
            // with sales hidden, the sales totals are 0 and the profit is the purchases negated.
            if (isSale) {
                soldQuantity += quantity;
                salesAmount += amount;
            } else {
                boughtQuantity += quantity;
                purchasesAmount += amount;
            }
            const int number = store.CurrentRecordNumber();
            明细表格->appendRow();
            明细表格->setRowCells(明细表格->rowCount() - 1,
                                  {NumberText(number), kind, dateTexts.of(time), store.ReadText(field.category), name,
                                   store.ReadText(field.code), NumberText(quantity),
                                   NumberText(store.ReadNumber(field.purchasePrice)),
                                   NumberText(store.ReadNumber(field.salePrice)), NumberText(amount)});
            // The position is the record number, to match the RecordCount() given as the range: a
            // listed record 300 of 400 stands at three quarters, however few rows were listed.
            // Skipped records do not move it.
            progress.setPosition(number);
        }
    }
    // Two rows are added and only the second is filled; the first stays as the blank separator.
    // With no movement found the grid holds header, blank row and totals, in rows 0 to 2.
    明细表格->appendRow();
    明细表格->appendRow();
    明细表格->setRowTexts(明细表格->rowCount() - 1,
                          DetailTotalsRow(boughtQuantity, soldQuantity, salesAmount, purchasesAmount));
}

void MovementDetailWindow::OnMovementDetailToolbarClick(int index) {
    switch (index) {
    case 0:
        // The callback hands over no values: the refresh rereads the filter file, so the filter
        // must be written before the callback runs.
        RunModalWindow(new DetailFilterWindow(this, [this] { RefreshMovementDetails(); }));
        break;
    case 2:
        TheDesktop().PrintGrid(*明细表格);
        break;
    case 4:
        ExportGridToSpreadsheet(this, *明细表格);
        break;
    default:
        break;
    }
}

}   // namespace lhj
