/*
 * Routes toolbar clicks: each handler deals with item 0 itself and passes every other index to one
 * shared template, told apart by the view window's type and the list. The list's value also picks
 * the grid, so the enum's numbers must keep to the order of the page's grids.
 */
#include "stock/StockToolbars.h"

#include "app/CategoryWindow.h"
#include "app/CoreRecords.h"
#include "app/CoreState.h"
#include "app/ModalWindow.h"
#include "app/Pages.h"
#include "app/SpreadsheetExport.h"
#include "stock/PurchaseViewWindow.h"
#include "stock/SalesCounterWindow.h"
#include "stock/SalesViewWindow.h"
#include "stock/StockEntryWindow.h"
#include "stock/StockLists.h"
#include "stock/StockViewWindow.h"
#include "ui/Desktop.h"
#include "ui/Grid.h"

namespace lhj {

namespace {

// Items 2 ("调整显示": ViewWindow), 4 ("打印表格") and 6 ("EXCEL") of a list's toolbar; the
// separators do nothing.
template <class ViewWindow>
void OnListToolbarClick(StockList list, int index) {
    const PageHandle &page = PageOf(Page::Stock);
    Grid *grid = page.grid(size_t(list));
    // Without a grid even the view window of item 2 stays shut, though it needs none itself.
    if (!grid) return;
    switch (index) {
    case 2:
        RunModalWindow(new ViewWindow(ModalWindowParent()));
        break;
    case 4:
        TheDesktop().PrintGrid(*grid);
        break;
    case 6:
        ExportGridToSpreadsheet(page.window, *grid);
        break;
    default:
        break;
    }
}

}   // namespace

void OnSalesToolbarClick(int index) {
    // Item 0 returns before the template looks for a grid, so it works without one.
    if (index == 0) {
        RunModalWindow(new SalesCounterWindow(ModalWindowParent()));   // "商品售出"
        return;
    }
    OnListToolbarClick<SalesViewWindow>(StockList::Sales, index);
}

void OnPurchaseToolbarClick(int index) {
    if (index == 0) {
        RunModalWindow(new StockEntryWindow(ModalWindowParent()));   // "增加库存"
        return;
    }
    OnListToolbarClick<PurchaseViewWindow>(StockList::Purchases, index);
}

void OnStockToolbarClick(int index) {
    if (index == 0) {
        // "库存分类": the categories of the stock book, whichever book the main toolbar named last.
        CurrentBookName() = BookName::Stock;
        // The book must be set before this call. It is not put back afterwards, so this handler
        // leaves the stock book as the current one.
        OpenCategoryWindow();
        return;
    }
    OnListToolbarClick<StockViewWindow>(StockList::Stock, index);
}

}   // namespace lhj
