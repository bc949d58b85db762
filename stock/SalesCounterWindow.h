#pragma once
// SalesCounterWindow "私人岚衡记  售货服务台": the counter of the stock book. The seller chooses a
// category, picks goods from its list (or types a code and presses Enter), sets price and
// quantity and confirms each sale with "确定售出": the sale goes on the customer's list and into
// the amount due, is posted to the stock item of that name and recorded as a movement "售货",
// and the sales list is refreshed. "找零" works out the change; "清空" starts a new customer.
// Every opening starts empty; the window keeps nothing when it closes.
#include "ui/DialogFrame.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class DateBox;
class ReportList;

class SalesCounterWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit SalesCounterWindow(QWidget *parent);

    QLabel *标签13;            // "请选择库存分类:"
    QComboBox *组合框1;        // the stock categories; nothing chosen at opening
    ReportList *超级列表框1;   // GoodsList: 库存ID, 商品编码, 商品名称, 售价, 库存
    QFrame *外形框1;           // holds the controls of a sale
    QLabel *标签12;            // "销售时间:"
    DateBox *日期框1;          // shows today; never read
    QLabel *标签1;             // "商品编码:"
    QLineEdit *编码框;         // Enter looks the code up over every category
    QLabel *标签5;             // "输入编码回车查找"
    QLabel *标签11;            // "商品名称:"
    QLineEdit *名称框;         // the sale finds its stock item by this name
    QLabel *标签2;             // "商品售价:"
    QLineEdit *销售价;         // unit price
    QLabel *标签3;             // "销售数量:"
    QLineEdit *销售数;         // quantity, "1" at opening
    QLabel *标签4;             // "实收总额:"
    QLineEdit *销售总价;       // the line total: price x quantity, or what the seller typed
    QPushButton *按钮1;        // "确定售出"
    QLabel *标签6;             // "当前客户累计购物清单"
    QLabel *标签10;            // "清空", a label that takes a left click
    ReportList *超级列表框2;   // CustomerPurchaseList: 商品名称, 消费金额
    QLabel *标签7;             // "应收总额:"
    QLineEdit *编辑框6;        // AmountDue, a 32-bit whole number
    QLabel *标签8;             // "客户实付:"
    QLineEdit *编辑框7;        // what the customer paid
    QPushButton *按钮2;        // "找零"

    void UpdateSaleLineTotal();
    void UpdateAmountDue();

    void OnSalesCounterWindowCreated();
    void OnSalesCounterCategoryChosen();
    void OnSalesCounterGoodsChosen();
    void OnSalesCounterPriceChanged();
    void OnSalesCounterQuantityChanged();
    // Enter (either Enter key) looks the code up; every other key reaches the box as usual.
    // True when the key was taken.
    bool OnSalesCounterCodeKeyDown(int key);
    void OnSalesCounterSellClick();
    void OnSalesCounterClearClick();
    void OnSalesCounterGiveChangeClick();

protected:
    // The code box's Enter and the left click on 标签10.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

}   // namespace lhj
