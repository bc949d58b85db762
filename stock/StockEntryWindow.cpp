/*
 * Collects one purchase from the boxes and hands it to BookPurchase. The constructor builds the
 * controls, connects them and then fills the categories. Changes of quantity or unit price run
 * through UpdatePurchaseTotal into the paid box, and the confirm handler reads every box afresh.
 */
#include "stock/StockEntryWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/CommitOnIdle.h"
#include "stock/StockBooking.h"
#include "stock/StockCategoryCombo.h"
#include "stock/StockLists.h"
#include "text/Conversions.h"
#include "ui/Controls.h"
#include "ui/DateBox.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {

double NumberOf(const QLineEdit *box) { return TextToNumber(box->text()); }

}   // namespace

StockEntryWindow::StockEntryWindow(QWidget *parent) : DialogFrame(parent, QStringLiteral("库存录入"), 304, 350) {
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("库存分类:"), 24, 20, 66);
    组合框1 = MakeList(this, QStringLiteral("组合框1"), {}, 94, 18, 186);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("进货时间:"), 24, 54, 66);
    日期框1 = MakeDateBox(this, QStringLiteral("日期框1"), 94, 52, 186);
    // Set once at construction; confirming a purchase does not reset it, so a chosen day stays for
    // the next one.
    日期框1->setValue(CurrentDateTime());
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("进货名称:"), 24, 88, 66);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 94, 86, 186);
    标签4 = MakeLabel(this, QStringLiteral("标签4"), QStringLiteral("进货编号:"), 24, 122, 66);
    编辑框2 = MakeEdit(this, QStringLiteral("编辑框2"), 94, 120, 186);
    标签5 = MakeLabel(this, QStringLiteral("标签5"), QStringLiteral("进货数量:"), 24, 156, 66);
    编辑框3 = MakeEdit(this, QStringLiteral("编辑框3"), 94, 154, 186);
    标签6 = MakeLabel(this, QStringLiteral("标签6"), QStringLiteral("进货单价:"), 24, 190, 66);
    编辑框4 = MakeEdit(this, QStringLiteral("编辑框4"), 94, 188, 186);
    标签7 = MakeLabel(this, QStringLiteral("标签7"), QStringLiteral("货物售价:"), 24, 224, 66);
    编辑框5 = MakeEdit(this, QStringLiteral("编辑框5"), 94, 222, 186);
    标签8 = MakeLabel(this, QStringLiteral("标签8"), QStringLiteral("实付总额:"), 24, 258, 66);
    编辑框6 = MakeEdit(this, QStringLiteral("编辑框6"), 94, 256, 186);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("确定进货"), 102, 298, 100, 30);

    // Only the two factors of the total are connected. The selling price plays no part in it, and
    // the paid box has no handler, so a total typed by hand stands until quantity or unit price
    // changes again.
    connect(编辑框3, &QLineEdit::textChanged, this, &StockEntryWindow::OnStockEntryQuantityChanged);
    connect(编辑框4, &QLineEdit::textChanged, this, &StockEntryWindow::OnStockEntryUnitPriceChanged);
    connect(按钮1, &QPushButton::clicked, this, &StockEntryWindow::OnStockEntryConfirmClick);

    OnStockEntryWindowCreated();
}

void StockEntryWindow::OnStockEntryWindowCreated() { FillStockEntryCategoryCombo(); }

void StockEntryWindow::FillStockEntryCategoryCombo() { FillStockCategoryCombo(*组合框1); }

void StockEntryWindow::OnStockEntryQuantityChanged() { UpdatePurchaseTotal(); }

void StockEntryWindow::OnStockEntryUnitPriceChanged() { UpdatePurchaseTotal(); }

// Quantity 12 at 2.5 puts 30 into the box, over anything typed there before.
void StockEntryWindow::UpdatePurchaseTotal() { 编辑框6->setText(ToText(NumberOf(编辑框3) * NumberOf(编辑框4))); }

void StockEntryWindow::OnStockEntryConfirmClick() {
    // The filled list holds no empty names, so an empty text here means that nothing has been
    // chosen.
    if (组合框1->currentText().isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("必需选择一个分类,分类可在库存管理中添加!"));
        return;
    }
    // The values follow the member order of Purchase. The last four are all doubles (quantity,
    // unit price, selling price, paid), so the compiler would not notice two of them swapped. The
    // paid value comes from its box and is not multiplied out again.
    const Booking booked = BookPurchase({组合框1->currentText(), 日期框1->value(), 编辑框1->text(), 编辑框2->text(),
                                         NumberOf(编辑框3), NumberOf(编辑框4), NumberOf(编辑框5), NumberOf(编辑框6)});
    if (booked != Booking::Booked) {
        TheDesktop().MessageBox(QStringLiteral("添加记录出错!"));
        return;
    }
    ShowNoteWhenSaved(QStringLiteral("操作成功"));
    // The stock list is not refilled here; it reads the new quantity when its tab is next chosen.
    RefreshPurchaseList();
}

}   // namespace lhj
