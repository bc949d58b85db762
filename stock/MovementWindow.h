#pragma once
// MovementWindow "进销管理": one sale or purchase of the current row of the sales or purchase list
// (the list of the current tab of 公司选择夹), every field in a box (性质 read-only, written back
// as shown). "修改" rewrites the movement, "删除" deletes it; both keep the stock items right and
// end with FinishMovementEdit.
//
// The stock follows the movement: the stored movement (its stored 名称, 数量 and 实账) is taken
// back from the item of the stored name, and the edited one put on the item of the edited name;
// a purchase moves 库存 and 出账, a sale 库存 (the other way) and 进账. "删除" takes back the
// stored movement whatever the boxes show. An item that is missing is reported ("商品不存在,库存
// 没有调整") and the movement is still rewritten or deleted. The movement and the items are
// written as one action: a write that fails undoes all of it.
#include "stock/FieldBoxesWindow.h"

namespace lhj {

class MovementWindow : public FieldBoxesWindow {
    Q_OBJECT
public:
    explicit MovementWindow(QWidget *parent);

    void OnMovementWindowCreated();
    void OnMovementModifyClick();
    void OnMovementDeleteClick();
    // Refills the list of the current tab (the stock list is not refilled), says "操作成功!" and
    // closes the window.
    void FinishMovementEdit();
};

}   // namespace lhj
