#include "stock/MovementWindow.h"

#include <QPushButton>
#include <map>

#include "app/CommitOnIdle.h"
#include "app/Pages.h"
#include "app/Program.h"
#include "stock/StockLists.h"
#include "stock/StockRecords.h"
#include "stock/StockState.h"
#include "ui/Desktop.h"
#include "ui/TabControl.h"

namespace lhj {

namespace {

using M = StockMovement;
// 性质 (read-only), 时间, 分类, 名称, 编码, 数量, 进价, 售价, 实账.
const FieldBoxesWindow::FieldNames kMovementBoxes = {
    &M::Kind, &M::Time, &M::Category, &M::Name, &M::Code, &M::Quantity, &M::PurchasePrice, &M::SalePrice, &M::Amount};
enum Box { kKindBox = 0, kNameBox = 3, kQuantityBox = 5, kAmountBox = 8 };

const QString kModifyFailed = QStringLiteral("修改操作失败,记录没有发生变化");

int CurrentCompanyTab() {
    const TabControl *tabs = PageOf(Page::Stock).tabs;
    return tabs ? tabs->currentIndex() : -1;
}

// What a movement does to the item of its name.
struct StockEffect {
    QString name;
    bool sale;         // a sale takes from 库存 and adds to 进账; any other kind adds to 库存 and 出账
    double quantity;   // 数量
    double amount;     // 实账
};

StockEffect EffectOf(const NamedValues &movement) {
    return {movement[kNameBox].second.toText(), MovementKind::IsSale(movement[kKindBox].second.toText()),
            movement[kQuantityBox].second.toNumber(), movement[kAmountBox].second.toNumber()};
}

// The changes that movements taken back (sign -1) and put on (+1) make to their items, summed per
// item, so that a movement edited in place moves its item by the difference alone (an unchanged
// one by exactly nothing); then written. `itemMissing` tells whether an item was not found.
class StockAdjustment {
public:
    void add(const StockEffect &effect, int sign) {
        const int item = FindStockItem(effect.name);
        if (!item) {
            itemMissing = true;
            return;
        }
        Change &change = changes_[item];
        change.quantity += sign * (effect.sale ? -effect.quantity : effect.quantity);
        (effect.sale ? change.moneyIn : change.moneyOut) += sign * effect.amount;
    }

    // False when a write failed.
    bool write() const {
        RecordStore &store = Store();
        for (const auto &[item, change] : changes_) {
            store.SelectRecordFile(StockItem::Alias);
            if (!store.GoToRecord(item)) return false;
            const auto plus = [&](const QString &field, double by) {
                return std::pair(field, Value(store.ReadField(field).toNumber() + by));
            };
            if (!ModifyFieldsByName(StockItem::Alias, {plus(StockItem::Quantity, change.quantity),
                                                       plus(StockItem::MoneyIn, change.moneyIn),
                                                       plus(StockItem::MoneyOut, change.moneyOut)}))
                return false;
        }
        return true;
    }

    bool itemMissing = false;

private:
    struct Change {
        double quantity = 0.0;
        double moneyIn = 0.0;
        double moneyOut = 0.0;
    };
    std::map<int, Change> changes_;   // by record number in 库存
};

}   // namespace

MovementWindow::MovementWindow(QWidget *parent)
    : FieldBoxesWindow(parent, QStringLiteral("进销管理"), StockMovement::Alias, kMovementBoxes) {
    connect(按钮1, &QPushButton::clicked, this, &MovementWindow::OnMovementModifyClick);
    connect(按钮2, &QPushButton::clicked, this, &MovementWindow::OnMovementDeleteClick);
    OnMovementWindowCreated();
}

void MovementWindow::OnMovementWindowCreated() {
    // On another tab the number of the last opening stays.
    const int tab = CurrentCompanyTab();
    if (tab == int(StockList::Sales) || tab == int(StockList::Purchases))
        EditedMovementRecordNumber() = CurrentListedRecord(StockList(tab));
    LoadRecord(EditedMovementRecordNumber());
}

void MovementWindow::OnMovementModifyClick() {
    if (!GoToLoadedRecord()) return;
    const std::optional<NamedValues> values = BoxValues();
    if (!values) return;
    StockAdjustment adjustment;
    adjustment.add(EffectOf(LoadedValues()), -1);
    adjustment.add(EffectOf(*values), +1);
    if (!GoToLoadedRecord()) return;
    if (!ModifyFieldsByName(StockMovement::Alias, *values) || !adjustment.write()) {
        RefuseFailedWrite(kModifyFailed);
        return;
    }
    if (adjustment.itemMissing) TheDesktop().MessageBox(QStringLiteral("商品不存在,库存没有调整"));
    FinishMovementEdit();
}

void MovementWindow::OnMovementDeleteClick() {
    if (!GoToLoadedRecord()) return;
    StockAdjustment adjustment;
    adjustment.add(EffectOf(LoadedValues()), -1);
    if (!GoToLoadedRecord()) return;
    if (!DeleteAndPurgeCurrentRecord() || !adjustment.write()) {
        RefuseFailedWrite(QStringLiteral("删除操作失败,记录没有发生变化"));
        return;
    }
    if (adjustment.itemMissing) TheDesktop().MessageBox(QStringLiteral("商品不存在,库存没有调整"));
    FinishMovementEdit();
}

void MovementWindow::FinishMovementEdit() {
    const int tab = CurrentCompanyTab();
    if (tab == int(StockList::Sales)) RefreshSalesList();
    if (tab == int(StockList::Purchases)) RefreshPurchaseList();
    ShowNoteWhenSaved(QStringLiteral("操作成功!"));
    close();
}

}   // namespace lhj
