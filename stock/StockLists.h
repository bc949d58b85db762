#pragma once
// The three lists of the stock page "公司账务", each on its tab of 公司选择夹: the sales list
// 售货表格 (movements "售货"), the purchase list 进货表格 (movements "进货") and the stock list
// 库存表格 (stock items). Each lists, in file order, the records that pass its saved filter
// (ViewFilterFile); the sales and purchase lists end with one blank row and the totals row.
//
// Every list has eight columns below its header row: column 0 the record number (in 进销 or
// 库存), then 时间, 分类, 名称, 编码 and three more: 数量, 售价, 实账 (sales); 数量, 进价, 实账
// (purchases); 库存, 进价, 售价 (stock). Windows that act on a row ask the data-row gate below
// rather than reading the cells.
#include <QString>

#include "text/DateTime.h"

namespace lhj {

// A list of the stock page; its value is its tab of 公司选择夹 and its list of PageOf(Page::Stock).
enum class StockList { Sales = 0, Purchases = 1, Stock = 2 };

// ProgramDirectory + the list's ViewFilterFile.
QString ViewFilterPathOf(StockList list);

// Reads the list's filter file afresh and refills its grid with it. The saved dates give the range
// of SavedDateRange (stock/FilterDates.h): an empty date text sets no bound, and the whole end day
// is listed.
void RefreshSalesList();
void RefreshPurchaseList();
void RefreshStockList();
void RefreshStockPageList(StockList list);

// Fills the list's grid with the records that pass every test: 时间 not earlier than `start`
// and earlier than `end` (DateTime(0) sets no bound on that side), and 分类, 名称 and 编码 each
// exactly equal to its text (an empty text filters nothing). No message is shown. The grid is
// hidden while the file is walked under the load-progress window; afterwards the cursor stands
// on the header row. A record file that is not open lists nothing.
void FillSalesGrid(DateTime start, DateTime end, const QString &category, const QString &name, const QString &code);
void FillPurchaseGrid(DateTime start, DateTime end, const QString &category, const QString &name, const QString &code);
void FillStockGrid(DateTime start, DateTime end, const QString &category, const QString &name, const QString &code);

// The data-row gate: the record number of the list's current row when that row is a data row
// (below the header row and, in the sales and purchase lists, above the blank row) holding a
// number that names a record of the list's file; 0 otherwise. Leaves that file selected.
int CurrentListedRecord(StockList list);
// The 名称 of the stock list's current row when it is a data row (as the gate says); else empty.
QString CurrentListedGoodsName();

// 公司选择夹: the user chose another tab; its list is refilled, the other two keep their rows.
void OnCompanyTabChange();

}   // namespace lhj
