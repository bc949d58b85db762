/*
 * Books a sale or a purchase as two writes, first to the stock item and then to the movement file.
 * Both functions work on the one shared store with its selected file and current record, so the
 * order of calls matters: FindStockItem comes first, the item's old figures are read and written
 * while its record is current, and only then is the movement file selected. Once writing has
 * begun, every result passes through Finish, which turns a failure of either write into an undo of
 * both.
 */
#include "stock/StockBooking.h"

#include "app/Program.h"
#include "stock/StockRecordAccess.h"
#include "stock/StockRecords.h"

namespace lhj {

namespace {

// Tested before anything else, because a sale that reached the item but could not append its
// movement would leave the two files disagreeing.
bool StockFilesOpen() {
    const RecordStore &store = Store();
    return store.IsOpen(StockItem::Alias) && store.IsOpen(StockMovement::Alias);
}

// The end of an action: a failed write leaves nothing of it in either file.
Booking Finish(bool written) {
    if (written) return Booking::Booked;
    Store().DiscardChanges();
    return Booking::WriteFailed;
}

}   // namespace

Booking BookSale(const Sale &sale) {
    if (!StockFilesOpen()) return Booking::FilesClosed;
    if (FindStockItem(sale.name) == 0) return Booking::NoSuchGoods;

    RecordStore &store = Store();
    using I = StockItem;
    // Read now, while the item is still the current record; the movement needs it after the other
    // file has been selected.
    const QString category = store.ReadField(I::Category).toText();
    // No lower bound is applied: selling 5 of a stock of 3 stores -2.
    const double stock = store.ReadField(I::Quantity).toNumber() - sale.quantity;
    const double takings = sale.amount + store.ReadField(I::MoneyIn).toNumber();
    if (!store.ModifyRecord(InStoredOrder(I::Alias, {{I::Quantity, stock}, {I::MoneyIn, takings}})))
        return Finish(false);

    using M = StockMovement;
    // AddRecord is given no file name and appends to the selected file, which up to here is the
    // stock file.
    store.SelectRecordFile(M::Alias);
    return Finish(store.AddRecord(InStoredOrder(M::Alias, {{M::Kind, MovementKind::Sale},
                                                           {M::Time, CurrentDateTime()},
                                                           {M::Category, category},
                                                           {M::Name, sale.name},
                                                           {M::Code, sale.code},
                                                           {M::SalePrice, sale.price},
                                                           {M::Quantity, sale.quantity},
                                                           {M::Amount, sale.amount}})));
}

Booking BookPurchase(const Purchase &purchase) {
    if (!StockFilesOpen()) return Booking::FilesClosed;

    RecordStore &store = Store();
    using I = StockItem;
    // This one answer decides both the starting figures and the kind of write. With 10 in stock
    // and 200 paid out so far, a purchase of 5 for 90 stores 15 and 290; for an unknown name the
    // same purchase starts from zero and stores 5 and 90.
    const bool found = FindStockItem(purchase.name) != 0;
    const double stock = purchase.quantity + (found ? store.ReadField(I::Quantity).toNumber() : 0.0);
    const double outlay = purchase.paid + (found ? store.ReadField(I::MoneyOut).toNumber() : 0.0);
    const FieldValues item = InStoredOrder(I::Alias, {{I::Category, purchase.category},
                                                      {I::Time, purchase.time},
                                                      {I::Name, purchase.name},
                                                      {I::Code, purchase.code},
                                                      {I::Quantity, stock},
                                                      {I::PurchasePrice, purchase.unitPrice},
                                                      {I::SalePrice, purchase.salePrice},
                                                      {I::MoneyOut, outlay}});
    // When this write fails the movement is not attempted.
    if (!(found ? store.ModifyRecord(item) : store.AddRecord(item))) return Finish(false);

    using M = StockMovement;
    store.SelectRecordFile(M::Alias);
    return Finish(store.AddRecord(InStoredOrder(M::Alias, {{M::Kind, MovementKind::Purchase},
                                                           {M::Category, purchase.category},
                                                           {M::Time, purchase.time},
                                                           {M::Name, purchase.name},
                                                           {M::Code, purchase.code},
                                                           {M::Quantity, purchase.quantity},
                                                           {M::PurchasePrice, purchase.unitPrice},
                                                           {M::SalePrice, purchase.salePrice},
                                                           {M::Amount, purchase.paid}})));
}

}   // namespace lhj
