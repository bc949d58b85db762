#pragma once
// The toolbars of the stock page: 售工具条, 进工具条 and 存工具条, seven items each (buttons at 0,
// 2, 4 and 6, separators between). Items 2, 4 and 6 are the same on the three: "调整显示" opens
// the list's view window, "打印表格" prints its grid, "EXCEL" exports it. Item 0: "商品售出"
// (SalesCounterWindow), "增加库存" (StockEntryWindow) and "库存分类" (CategoryWindow on the stock
// book).
namespace lhj {

void OnSalesToolbarClick(int index);
void OnPurchaseToolbarClick(int index);
void OnStockToolbarClick(int index);

}   // namespace lhj
