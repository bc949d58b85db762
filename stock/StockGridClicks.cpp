#include "stock/StockGridClicks.h"

#include "stock/StockLists.h"

namespace lhj {

void OnSalesGridDoubleClick() {
    if (!CurrentListedRecord(StockList::Sales)) return;
    // The movement window opens here once it is built.
}

void OnPurchaseGridDoubleClick() {
    if (!CurrentListedRecord(StockList::Purchases)) return;
    // The movement window opens here once it is built.
}

void OnStockGridDoubleClick() {
    if (!CurrentListedRecord(StockList::Stock)) return;
    // The movement-detail window opens here once it is built.
}

void OnStockGridRightClick() {
    if (!CurrentListedRecord(StockList::Stock)) return;
    // The stock edit window opens here once it is built.
}

}   // namespace lhj
