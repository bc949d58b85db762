#pragma once
// What the stock subsystem keeps for the whole run, in one place: the settings-file path of each
// list's view window (SalesViewIniPath and its twins), set afresh whenever that window is created
// and used by its two buttons.
#include <QString>

namespace lhj {

struct StockState {
    QString salesViewIniPath;      // ProgramDirectory + "/售货显示.ini"
    QString purchaseViewIniPath;   // ProgramDirectory + "/进货显示.ini"
    QString stockViewIniPath;      // ProgramDirectory + "/库存显示.ini"
};
StockState &TheStockState();

inline QString &SalesViewIniPath() { return TheStockState().salesViewIniPath; }
inline QString &PurchaseViewIniPath() { return TheStockState().purchaseViewIniPath; }
inline QString &StockViewIniPath() { return TheStockState().stockViewIniPath; }

}   // namespace lhj
