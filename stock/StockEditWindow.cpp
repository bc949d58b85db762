/*
 * Loads the stock item of the list's current row into the boxes, then writes it back or deletes
 * it. The record number is fixed at opening and kept in EditedStockRecordNumber(). The store's
 * current record is shared, so both button handlers return to the loaded record before they act,
 * and they reach FinishStockEdit only after a successful write.
 */
#include "stock/StockEditWindow.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/CommitOnIdle.h"
#include "stock/StockLists.h"
#include "stock/StockRecords.h"
#include "stock/StockState.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {
using I = StockItem;
// 时间 (read-only), 分类, 名称, 编码, 库存, 进价, 售价, 进账, 出账.
const FieldBoxesWindow::FieldNames kItemBoxes = {&I::Time,      &I::Category, &I::Name,
                                                 &I::Code,      &I::Quantity, &I::PurchasePrice,
                                                 &I::SalePrice, &I::MoneyIn,  &I::MoneyOut};
// A position in kItemBoxes counted from 0 (时间 0, 分类 1, 名称 2), while the box itself is 编辑框3.
// Reordering the fields means changing both.
constexpr int kNameBox = 2;
}   // namespace

StockEditWindow::StockEditWindow(QWidget *parent)
    : FieldBoxesWindow(parent, QStringLiteral("库存管理"), StockItem::Alias, kItemBoxes) {
    connect(按钮1, &QPushButton::clicked, this, &StockEditWindow::OnStockEditModifyClick);
    connect(按钮2, &QPushButton::clicked, this, &StockEditWindow::OnStockEditDeleteClick);
    OnStockEditWindowCreated();
}

void StockEditWindow::OnStockEditWindowCreated() {
    EditedStockRecordNumber() = CurrentListedRecord(StockList::Stock);
    LoadRecord(EditedStockRecordNumber());
}

void StockEditWindow::OnStockEditModifyClick() {
    if (!GoToLoadedRecord()) return;
    const std::optional<NamedValues> values = BoxValues();
    if (!values) return;
    const QString name = 编辑框3->text();
    // Only a changed name is tested, so an item that already shares its name with another can
    // still have its other fields edited.
    if (name != loadedValue(kNameBox).text() && IsStockItemNameTaken(name, EditedStockRecordNumber())) {
        TheDesktop().MessageBox(QStringLiteral("商品名称已存在"));
        return;
    }
    // Repeated because the name test can move the store to another record, and ModifyFieldsByName
    // is given no record number.
    if (!GoToLoadedRecord()) return;
    if (!ModifyFieldsByName(StockItem::Alias, *values)) {
        RefuseFailedWrite(QStringLiteral("修改操作失败,记录没有发生变化"));
        return;
    }
    FinishStockEdit();
}

void StockEditWindow::OnStockEditDeleteClick() {
    if (!GoToLoadedRecord()) return;
    if (!DeleteAndPurgeCurrentRecord()) {
        RefuseFailedWrite(QStringLiteral("删除操作失败,记录没有发生变化"));
        return;
    }
    FinishStockEdit();
}

void StockEditWindow::FinishStockEdit() {
    RefreshStockList();
    ShowNoteWhenSaved(QStringLiteral("操作成功"));
    close();
}

}   // namespace lhj
