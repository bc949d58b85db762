#pragma once
// PurchaseViewWindow "进货显示": the view window of the purchase list 进货表格 (ListViewWindow), on 进货显示.ini.
#include "stock/ListViewWindow.h"

namespace lhj {

class PurchaseViewWindow : public ListViewWindow {
    Q_OBJECT
public:
    explicit PurchaseViewWindow(QWidget *parent)
        : ListViewWindow(parent, QStringLiteral("进货显示"), StockList::Purchases, &StockState::purchaseViewIniPath) {}

    void OnPurchaseViewWindowCreated() { OnViewWindowCreated(); }
    void ShowPurchaseViewDefaults() { ShowViewDefaults(); }
    void OnPurchaseViewSaveClick() { OnViewSaveClick(); }
    void OnPurchaseViewRestoreClick() { OnViewRestoreClick(); }
};

}   // namespace lhj
