#pragma once
// StockEntryWindow "库存录入": books purchases. "确定进货" adds the purchase to the stock item of
// that name (or creates the item), records a movement "进货" and refreshes the purchase list;
// the boxes keep their texts and the window stays open for the next purchase. The paid total
// follows quantity x unit price until the user types over it.
#include "ui/DialogFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class DateBox;

class StockEntryWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit StockEntryWindow(QWidget *parent);

    QLabel *标签1;        // "库存分类:"
    QComboBox *组合框1;   // the stock categories; nothing chosen at opening
    QLabel *标签2;        // "进货时间:"
    DateBox *日期框1;     // the purchase's day, today at opening
    QLabel *标签3;        // "进货名称:"
    QLineEdit *编辑框1;   // goods name: the purchase finds its stock item by it
    QLabel *标签4;        // "进货编号:"
    QLineEdit *编辑框2;   // goods code
    QLabel *标签5;        // "进货数量:"
    QLineEdit *编辑框3;   // quantity
    QLabel *标签6;        // "进货单价:"
    QLineEdit *编辑框4;   // unit purchase price
    QLabel *标签7;        // "货物售价:"
    QLineEdit *编辑框5;   // selling price
    QLabel *标签8;        // "实付总额:"
    QLineEdit *编辑框6;   // paid total
    QPushButton *按钮1;   // "确定进货"

    void FillStockEntryCategoryCombo();
    void UpdatePurchaseTotal();

    void OnStockEntryWindowCreated();
    void OnStockEntryQuantityChanged();
    void OnStockEntryUnitPriceChanged();
    void OnStockEntryConfirmClick();
};

}   // namespace lhj
