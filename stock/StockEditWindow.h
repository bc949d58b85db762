#pragma once
// StockEditWindow "库存管理": one stock item of the stock list's current row, every field in a
// box (时间 read-only). "修改" writes all nine fields back, "删除" deletes the item; both refill
// the stock list, say "操作成功" and close. Nothing is recomputed from the movements, and the
// item's movements stay as they are (a renamed item's under the old name). A changed 名称 that
// another item has is refused ("商品名称已存在"): sales and purchases find items by name.
#include "stock/FieldBoxesWindow.h"

namespace lhj {

class StockEditWindow : public FieldBoxesWindow {
    Q_OBJECT
public:
    explicit StockEditWindow(QWidget *parent);

    void OnStockEditWindowCreated();
    void OnStockEditModifyClick();
    void OnStockEditDeleteClick();

private:
    void FinishStockEdit();
};

}   // namespace lhj
