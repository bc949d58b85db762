/*
 * Connects the stock page's events to the functions that handle them. The entries are indexed by
 * StockList value; sales and purchases leave the third handler, the right click, empty.
 */
#include "stock/StockHooks.h"

#include "app/Hooks.h"
#include "stock/StockGridClicks.h"
#include "stock/StockLists.h"
#include "stock/StockToolbars.h"

namespace lhj {

void InstallStockHooks() {
    PageHooks &page = HooksOf(Page::Stock);
    page.refresh = RefreshSalesList;
    page.tabChange = OnCompanyTabChange;
    page.lists[size_t(StockList::Sales)] = {OnSalesToolbarClick, OnSalesGridDoubleClick, {}};
    page.lists[size_t(StockList::Purchases)] = {OnPurchaseToolbarClick, OnPurchaseGridDoubleClick, {}};
    page.lists[size_t(StockList::Stock)] = {OnStockToolbarClick, OnStockGridDoubleClick, OnStockGridRightClick};
}

}   // namespace lhj
