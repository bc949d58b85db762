/*
 * Runs a sales counter: goods are picked from a category list or looked up by code, priced, booked
 * as a sale and gathered on the current customer's list. Picking or looking up only fills the
 * boxes, and the boxes are what gets booked. Changes of price or quantity recompute the line total
 * through their signals. After a successful booking the line joins the customer's list, from which
 * the amount due is summed afresh, and change is worked out from the amount boxes. The customer's
 * list and these amounts live in the controls alone.
 */
#include "stock/SalesCounterWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/Program.h"
#include "stock/StockBooking.h"
#include "stock/StockCategoryCombo.h"
#include "stock/StockLists.h"
#include "stock/StockRecords.h"
#include "text/Conversions.h"
#include "ui/Controls.h"
#include "ui/DateBox.h"
#include "ui/Desktop.h"
#include "ui/ReportList.h"

namespace lhj {

namespace {

// Columns of the goods list.
enum GoodsColumn { kGoodsId, kGoodsCode, kGoodsName, kGoodsPrice, kGoodsStock };

double NumberOf(const QLineEdit *box) { return TextToNumber(box->text()); }

}   // namespace

SalesCounterWindow::SalesCounterWindow(QWidget *parent)
    : DialogFrame(parent, QStringLiteral("私人岚衡记  售货服务台"), 575, 495) {
    标签13 = MakeLabel(this, QStringLiteral("标签13"), QStringLiteral("请选择库存分类:"), 8, 14, 100);
    组合框1 = MakeList(this, QStringLiteral("组合框1"), {}, 108, 12, 178);
    // The columns stand in the order of GoodsColumn, whose values index the cells when rows are
    // filled and read back; a column added or moved here must be changed there too.
    超级列表框1 = MakeReportList(this, QStringLiteral("超级列表框1"), 8, 44, 278, 439,
                                 {{QStringLiteral("库存ID"), 50},
                                  {QStringLiteral("商品编码"), 60},
                                  {QStringLiteral("商品名称"), 60},
                                  {QStringLiteral("售价"), 50},
                                  {QStringLiteral("库存"), 50}});

    // The frame's controls lie on it, placed in its own coordinates.
    外形框1 = MakeFrame(this, QStringLiteral("外形框1"), 294, 8, 273, 475);
    外形框1->setFrameShape(QFrame::StyledPanel);
    QFrame *f = 外形框1;
    标签12 = MakeLabel(f, QStringLiteral("标签12"), QStringLiteral("销售时间:"), 12, 14, 66);
    日期框1 = MakeDateBox(f, QStringLiteral("日期框1"), 80, 12, 178);
    日期框1->setValue(CurrentDateTime());
    标签1 = MakeLabel(f, QStringLiteral("标签1"), QStringLiteral("商品编码:"), 12, 44, 66);
    编码框 = MakeEdit(f, QStringLiteral("编码框"), 80, 42, 76);
    标签5 = MakeLabel(f, QStringLiteral("标签5"), QStringLiteral("输入编码回车查找"), 160, 44, 104);
    标签11 = MakeLabel(f, QStringLiteral("标签11"), QStringLiteral("商品名称:"), 12, 74, 66);
    名称框 = MakeEdit(f, QStringLiteral("名称框"), 80, 72, 178);
    标签2 = MakeLabel(f, QStringLiteral("标签2"), QStringLiteral("商品售价:"), 12, 104, 66);
    销售价 = MakeEdit(f, QStringLiteral("销售价"), 80, 102, 178);
    标签3 = MakeLabel(f, QStringLiteral("标签3"), QStringLiteral("销售数量:"), 12, 134, 66);
    销售数 = MakeEdit(f, QStringLiteral("销售数"), 80, 132, 178);
    标签4 = MakeLabel(f, QStringLiteral("标签4"), QStringLiteral("实收总额:"), 12, 164, 66);
    销售总价 = MakeEdit(f, QStringLiteral("销售总价"), 80, 162, 178);
    按钮1 = MakeButton(f, QStringLiteral("按钮1"), QStringLiteral("确定售出"), 80, 194, 110, 28);
    标签6 = MakeLabel(f, QStringLiteral("标签6"), QStringLiteral("当前客户累计购物清单"), 12, 236, 150);
    标签10 = MakeLabel(f, QStringLiteral("标签10"), QStringLiteral("清空"), 226, 236, 32);
    标签10->setCursor(Qt::PointingHandCursor);
    标签10->setStyleSheet(QStringLiteral("color: #0645ad; text-decoration: underline;"));
    超级列表框2 = MakeReportList(f, QStringLiteral("超级列表框2"), 12, 258, 246, 130,
                                 {{QStringLiteral("商品名称"), 70}, {QStringLiteral("消费金额"), 70}});
    标签7 = MakeLabel(f, QStringLiteral("标签7"), QStringLiteral("应收总额:"), 12, 402, 66);
    编辑框6 = MakeEdit(f, QStringLiteral("编辑框6"), 80, 400, 178);
    标签8 = MakeLabel(f, QStringLiteral("标签8"), QStringLiteral("客户实付:"), 12, 436, 66);
    编辑框7 = MakeEdit(f, QStringLiteral("编辑框7"), 80, 434, 110);
    按钮2 = MakeButton(f, QStringLiteral("按钮2"), QStringLiteral("找零"), 198, 432, 60, 26);

    // The quantity's "1" stands before its change handler is bound, so the total opens empty.
    销售数->setText(QStringLiteral("1"));
    // QComboBox emits activated only for a choice made by the user, so filling the box with
    // categories lists no goods. Choosing the same category again also emits it, which reads the
    // goods afresh.
    connect(组合框1, &QComboBox::activated, this, &SalesCounterWindow::OnSalesCounterCategoryChosen);
    connect(超级列表框1, &ReportList::currentItemChanged, this, &SalesCounterWindow::OnSalesCounterGoodsChosen);
    // textChanged also fires when code sets a new text, so a price filled in from the goods list
    // updates the total without a call of its own.
    connect(销售价, &QLineEdit::textChanged, this, &SalesCounterWindow::OnSalesCounterPriceChanged);
    connect(销售数, &QLineEdit::textChanged, this, &SalesCounterWindow::OnSalesCounterQuantityChanged);
    connect(按钮1, &QPushButton::clicked, this, &SalesCounterWindow::OnSalesCounterSellClick);
    connect(按钮2, &QPushButton::clicked, this, &SalesCounterWindow::OnSalesCounterGiveChangeClick);
    // The code box needs its Enter key caught and the label has no click signal of its own, so
    // both pass their events through eventFilter.
    编码框->installEventFilter(this);
    标签10->installEventFilter(this);

    OnSalesCounterWindowCreated();
}

bool SalesCounterWindow::eventFilter(QObject *watched, QEvent *event) {
    // The handler's result decides what becomes of the key: true swallows it, false lets it go on
    // to the box, so ordinary typing still works.
    if (watched == 编码框 && event->type() == QEvent::KeyPress)
        return OnSalesCounterCodeKeyDown(static_cast<QKeyEvent *>(event)->key());
    if (watched == 标签10 && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        OnSalesCounterClearClick();
        return true;
    }
    return DialogFrame::eventFilter(watched, event);
}

void SalesCounterWindow::OnSalesCounterWindowCreated() { FillStockCategoryCombo(*组合框1); }

// The goods of the chosen category, by exact 分类, in file order.
void SalesCounterWindow::OnSalesCounterCategoryChosen() {
    超级列表框1->clear();
    const QString category = 组合框1->currentText();
    RecordStore &store = Store();
    store.SelectRecordFile(StockItem::Alias);
    store.GoFirstRecord();
    for (; !store.IsPastLastRecord(); store.SkipRecords(1)) {
        if (store.ReadField(StockItem::Category).toText() != category) continue;
        // The first column is the record number. Price and stock are copies made during this walk;
        // a sale booked later does not rewrite them, choosing the category again does.
        const int row = 超级列表框1->appendItem(ToText(store.CurrentRecordNumber()));
        超级列表框1->setCellText(row, kGoodsCode, store.ReadField(StockItem::Code).toText());
        超级列表框1->setCellText(row, kGoodsName, store.ReadField(StockItem::Name).toText());
        超级列表框1->setCellText(row, kGoodsPrice, ToText(store.ReadField(StockItem::SalePrice).toNumber()));
        超级列表框1->setCellText(row, kGoodsStock, ToText(store.ReadField(StockItem::Quantity).toNumber()));
    }
}

// Code, name and price of the chosen goods; the quantity stays. With no goods chosen (the list
// was emptied) the boxes keep their texts.
void SalesCounterWindow::OnSalesCounterGoodsChosen() {
    const int row = 超级列表框1->currentItem();
    if (row < 0) return;
    // Setting the code starts no lookup, since that runs only on an Enter key press.
    编码框->setText(超级列表框1->cellText(row, kGoodsCode));
    名称框->setText(超级列表框1->cellText(row, kGoodsName));
    // The total follows through textChanged, which stays silent when the text is the same. Going
    // from one item at 5 to another at 5 therefore leaves the total as it stands.
    销售价->setText(超级列表框1->cellText(row, kGoodsPrice));
}

void SalesCounterWindow::OnSalesCounterPriceChanged() { UpdateSaleLineTotal(); }

void SalesCounterWindow::OnSalesCounterQuantityChanged() { UpdateSaleLineTotal(); }

// Overwrites whatever the total box holds: price 2.5 and quantity 4 give 10. A total typed by
// hand, such as 9 for a rebate, stays until the price or quantity text next changes, so it should
// be entered last.
void SalesCounterWindow::UpdateSaleLineTotal() { 销售总价->setText(ToText(NumberOf(销售价) * NumberOf(销售数))); }

// The first item, over every category, whose 编码 is the box's text exactly; silence when none.
bool SalesCounterWindow::OnSalesCounterCodeKeyDown(int key) {
    // Key_Return is the main Enter key and Key_Enter the one on the keypad; both start the lookup.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    const QString code = 编码框->text();
    RecordStore &store = Store();
    store.SelectRecordFile(StockItem::Alias);
    // The search begins at the first record, wherever an earlier walk left the cursor, so of
    // several items with the same code the first in the file is taken.
    store.GoFirstRecord();
    if (store.FindRecord([&] { return store.ReadField(StockItem::Code).toText() == code; })) {
        名称框->setText(store.ReadField(StockItem::Name).toText());
        销售价->setText(ToText(store.ReadField(StockItem::SalePrice).toNumber()));
        // Called outright because an unchanged price text emits no signal. If the price was
        // already 5 and the total had been typed as 9, a lookup with quantity 1 still sets the
        // total back to 5.
        UpdateSaleLineTotal();
    }
    // Enter counts as handled even when no item has the code, so it goes no further than this
    // filter.
    return true;
}

// Only a sale that was booked goes on the customer's list and into the amount due.
void SalesCounterWindow::OnSalesCounterSellClick() {
    // The order is name, code, price, quantity, total. The last three are all numbers, so swapping
    // them would still compile and book wrong figures. The total is passed as it stands in its
    // box, not recomputed from price and quantity.
    const Booking booked =
        BookSale({名称框->text(), 编码框->text(), NumberOf(销售价), NumberOf(销售数), NumberOf(销售总价)});
    if (booked == Booking::NoSuchGoods) {
        TheDesktop().MessageBox(QStringLiteral("该商品不存在"));
        return;
    }
    // Catches every remaining result other than success. On both failure paths the boxes keep
    // their texts, so the entry can be corrected and sent again.
    if (booked != Booking::Booked) {
        TheDesktop().MessageBox(QStringLiteral("添加记录出错!"));
        return;
    }
    const int line = 超级列表框2->appendItem(名称框->text());
    // Stores the total as text; UpdateAmountDue converts it back from column 1, so the cell must
    // hold nothing but the number.
    超级列表框2->setCellText(line, 1, 销售总价->text());
    UpdateAmountDue();
    RefreshSalesList();
}

// The sum of the customer's lines, cut toward zero to a whole number after each line (two
// lines of 2.5 give 4), saturating at the 32-bit bounds.
void SalesCounterWindow::UpdateAmountDue() {
    // Starts from zero and reruns over all lines, with no running sum kept elsewhere. The cut
    // after each line makes the result differ from cutting the sum once: 3.9 and 3.9 give 3, then
    // 6.9 cut to 6, where 7.8 would give 7.
    int due = 0;
    for (int line = 0; line < 超级列表框2->itemCount(); ++line)
        due = ToInteger(double(due) + TextToNumber(超级列表框2->cellText(line, 1)));
    编辑框6->setText(ToText(due));
}

void SalesCounterWindow::OnSalesCounterClearClick() {
    // Starts a new customer and touches only the controls; sales already booked stay booked. The
    // amount due is emptied by hand because clearing the list does not recompute it, and the next
    // sale sums from the emptied list.
    超级列表框2->clear();
    编辑框6->clear();
    编辑框7->clear();
}

void SalesCounterWindow::OnSalesCounterGiveChangeClick() {
    // Uses the amount due as its box shows it, so a figure typed over the computed one counts.
    // Paid 100 on 86 gives 14; paid 50 on 86 is shown as -36, with no separate message for too
    // little money.
    const double change = NumberOf(编辑框7) - NumberOf(编辑框6);
    TheDesktop().MessageBox(QStringLiteral("应找零: ") + ToText(change) + QStringLiteral("元"));
}

}   // namespace lhj
