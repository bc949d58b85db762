#pragma once
// MovementDetailWindow "进销明细": every movement of the goods of the stock list's current row
// (DetailItemName) that passes the saved DetailFilter, in file order, then one blank row and the
// totals row: quantities bought and sold, the amounts of sales and of purchases, and the profit
// (sales less purchases). A movement of "售货" counts as a sale, any other as a purchase.
// 存工具条: "调整显示" (DetailFilterWindow, which refills the list), "打印表格", "EXCEL".
#include <QString>

#include "text/DateTime.h"
#include "ui/DialogFrame.h"

namespace lhj {

class Grid;
class Toolbar;

class MovementDetailWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit MovementDetailWindow(QWidget *parent);

    Toolbar *存工具条;   // 0 "调整显示", 2 "打印表格", 4 "EXCEL"; 1 and 3 separators
    Grid *明细表格;      // 10 columns: ID, 性质, 时间, 分类, 名称, 编码, 数量, 进价, 售价, 实账

    void OnMovementDetailWindowCreated();
    // Row count 1, the header row and the column widths (fractions of the grid's width less 10).
    void SetUpDetailGridColumns();
    // Reads the DetailFilter afresh and fills the grid with it; the whole end day is shown.
    void RefreshMovementDetails();
    // Lists the movements of `itemName` (名称 exactly) whose 时间 is not before `start` and before
    // `end` (DateTime(0) sets no bound on its side); "假" in `showPurchases` hides the movements of
    // "进货", in `showSales` those of "售货", any other text hides nothing. The grid is hidden while
    // 进销 is walked under the load-progress window; its cursor is not moved.
    void FillDetailGrid(const QString &itemName, DateTime start, DateTime end, const QString &showPurchases,
                        const QString &showSales);
    void OnMovementDetailToolbarClick(int index);
};

}   // namespace lhj
