#pragma once
// What the stock subsystem keeps for the whole run, in one place: the settings-file path of each
// list's view window (SalesViewIniPath and its twins), set afresh whenever that window is created
// and used by its two buttons; the record numbers of the stock item and of the movement last
// opened for editing; the goods whose movement details are shown and the path of their filter.
#include <QString>

namespace lhj {

struct StockState {
    QString salesViewIniPath;             // ProgramDirectory + "/售货显示.ini"
    QString purchaseViewIniPath;          // ProgramDirectory + "/进货显示.ini"
    QString stockViewIniPath;             // ProgramDirectory + "/库存显示.ini"
    int editedStockRecordNumber = 0;      // in 库存: the item StockEditWindow shows
    int editedMovementRecordNumber = 0;   // in 进销: the movement MovementWindow shows, kept after it closes
    QString detailItemName;               // 名称 of the goods MovementDetailWindow lists
    QString detailIniPath;                // ProgramDirectory + "/明细显示.ini"
};
StockState &TheStockState();

inline QString &SalesViewIniPath() { return TheStockState().salesViewIniPath; }
inline QString &PurchaseViewIniPath() { return TheStockState().purchaseViewIniPath; }
inline QString &StockViewIniPath() { return TheStockState().stockViewIniPath; }
inline int &EditedStockRecordNumber() { return TheStockState().editedStockRecordNumber; }
inline int &EditedMovementRecordNumber() { return TheStockState().editedMovementRecordNumber; }
inline QString &DetailItemName() { return TheStockState().detailItemName; }
inline QString &DetailIniPath() { return TheStockState().detailIniPath; }

}   // namespace lhj
