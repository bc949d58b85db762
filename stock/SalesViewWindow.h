#pragma once
// SalesViewWindow "售货显示": the view window of the sales list 售货表格 (ListViewWindow), on 售货显示.ini.
#include "stock/ListViewWindow.h"

namespace lhj {

class SalesViewWindow : public ListViewWindow {
    Q_OBJECT
public:
    explicit SalesViewWindow(QWidget *parent)
        : ListViewWindow(parent, QStringLiteral("售货显示"), StockList::Sales, &StockState::salesViewIniPath) {}

    void OnSalesViewWindowCreated() { OnViewWindowCreated(); }
    void ShowSalesViewDefaults() { ShowViewDefaults(); }
    void OnSalesViewSaveClick() { OnViewSaveClick(); }
    void OnSalesViewRestoreClick() { OnViewRestoreClick(); }
};

}   // namespace lhj
