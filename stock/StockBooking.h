#pragma once
// Sales and purchases booked in the stock book. Each is one whole action over 库存 and 进销: both
// files must be open before anything is written, and a write that fails undoes every change of
// the action in both files (Store().DiscardChanges()), so that the two files are committed
// together with all of it or with none of it. The caller refreshes its list on Booked only.
#include <QString>

#include "text/DateTime.h"

namespace lhj {

enum class Booking {
    Booked,
    FilesClosed,   // 库存 or 进销 is not open: nothing was written
    NoSuchGoods,   // a sale of a name that no stock item has: nothing was written
    WriteFailed,   // a write failed: every change of the action was undone
};

struct Sale {
    QString name;   // the first stock item of this 名称, in file order, takes the sale
    QString code;   // the movement's 编码, as given
    double price = 0;
    double quantity = 0;
    double amount = 0;   // the line total, as the seller left it
};

// The item's 库存 goes down by the quantity (below zero if need be) and its 进账 up by the
// amount; nothing else of it changes. A movement "售货" is appended at the current date and time
// with the item's own 分类, the sale's name, code, price (售价), quantity and amount (实账); its
// 进价 stays empty.
Booking BookSale(const Sale &sale);

struct Purchase {
    QString category;
    DateTime time;
    QString name;   // the first stock item of this 名称, in file order, takes the purchase
    QString code;
    double quantity = 0;
    double unitPrice = 0;   // 进价
    double salePrice = 0;   // 售价
    double paid = 0;        // 实账, added to the item's 出账
};

// An item of the name gets 库存 + quantity and 出账 + paid, and takes the category, time, code and
// both prices of this purchase (its record number stays); without one a new item is appended
// with 库存 = quantity and 出账 = paid. 进账 is never written. A movement "进货" with every
// value of the purchase is appended.
Booking BookPurchase(const Purchase &purchase);

}   // namespace lhj
