#pragma once
// The mouse handlers of the stock page's grids. Each acts only when the grid's current row (the
// grid has put its cursor on the pressed cell) is a data row, as CurrentListedRecord says; the
// header, blank and totals rows open nothing.
namespace lhj {

void OnSalesGridDoubleClick();      // the movement of the row
void OnPurchaseGridDoubleClick();   // the movement of the row
void OnStockGridDoubleClick();      // the movement details of the row's goods
void OnStockGridRightClick();       // the stock item of the row

}   // namespace lhj
