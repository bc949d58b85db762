#pragma once
// StockViewWindow "库存显示": the view window of the stock list 库存表格 (ListViewWindow), on 库存显示.ini.
#include "stock/ListViewWindow.h"

namespace lhj {

class StockViewWindow : public ListViewWindow {
    Q_OBJECT
public:
    explicit StockViewWindow(QWidget *parent)
        : ListViewWindow(parent, QStringLiteral("库存显示"), StockList::Stock, &StockState::stockViewIniPath) {}

    void OnStockViewWindowCreated() { OnViewWindowCreated(); }
    void ShowStockViewDefaults() { ShowViewDefaults(); }
    void OnStockViewSaveClick() { OnViewSaveClick(); }
    void OnStockViewRestoreClick() { OnViewRestoreClick(); }
};

}   // namespace lhj
