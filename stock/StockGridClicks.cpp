/*
 * Opens the window that belongs to the clicked row. CurrentListedRecord is both the test and the
 * positioning: 0 stops the handler before a window is built, and any other result has already
 * moved the store to that row's record.
 */
#include "stock/StockGridClicks.h"

#include "app/ModalWindow.h"
#include "stock/MovementDetailWindow.h"
#include "stock/MovementWindow.h"
#include "stock/StockEditWindow.h"
#include "stock/StockLists.h"

namespace lhj {

void OnSalesGridDoubleClick() {
    if (!CurrentListedRecord(StockList::Sales)) return;
    RunModalWindow(new MovementWindow(ModalWindowParent()));
}

void OnPurchaseGridDoubleClick() {
    if (!CurrentListedRecord(StockList::Purchases)) return;
    RunModalWindow(new MovementWindow(ModalWindowParent()));
}

void OnStockGridDoubleClick() {
    if (!CurrentListedRecord(StockList::Stock)) return;
    RunModalWindow(new MovementDetailWindow(ModalWindowParent()));
}

void OnStockGridRightClick() {
    if (!CurrentListedRecord(StockList::Stock)) return;
    RunModalWindow(new StockEditWindow(ModalWindowParent()));
}

}   // namespace lhj
