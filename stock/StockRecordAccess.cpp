/*
 * Turns name-and-value pairs into the positional values the record store takes, and finds stock
 * items by scanning their file. The two writers act on whatever record is current, so a caller
 * selects the file and stands on the record first. The look-ups choose the file themselves and
 * move its position.
 */
#include "stock/StockRecordAccess.h"

#include "app/Program.h"
#include "stock/StockRecords.h"

namespace lhj {

FieldValues InStoredOrder(const QString &alias, const std::vector<std::pair<QString, Value>> &fields) {
    const std::vector<FieldDecl> stored = Store().Fields(alias);
    // Each slot starts as Omitted, so a name the file lacks is dropped silently; if a name is
    // given twice, the later value wins.
    FieldValues values(stored.size(), Omitted);
    for (const auto &[name, value] : fields) {
        for (size_t i = 0; i < stored.size(); ++i)
            if (stored[i].name == name) values[i] = value;
    }
    return values;
}

bool ModifyFieldsByName(const QString &alias, const NamedValues &fields) {
    RecordStore &store = Store();
    return !store.IsPastLastRecord() && store.ModifyRecord(InStoredOrder(alias, fields));
}

bool DeleteAndPurgeCurrentRecord() {
    RecordStore &store = Store();
    if (store.IsPastLastRecord()) return false;
    const int count = store.RecordCount();
    store.DeleteRecord();
    store.PurgeDeletedRecords();
    // Success is judged by the count alone: 12 records before must be 11 now.
    return store.RecordCount() == count - 1;
}

namespace {

// The number of the first item whose 名称 is `name`, record `except` left out; 0 when none.
int FindItemFrom(const QString &name, int except) {
    RecordStore &store = Store();
    store.SelectRecordFile(StockItem::Alias);
    store.GoFirstRecord();
    // Testing `except` inside the scan lets it pass on to a later namesake: with items 3 and 7
    // alike, leaving out 3 gives 7.
    const bool found = store.FindRecord(
        [&] { return store.ReadField(StockItem::Name).text() == name && store.CurrentRecordNumber() != except; });
    return found ? store.CurrentRecordNumber() : 0;
}

}   // namespace

// 0 is no record's number, so nothing is left out.
int FindStockItem(const QString &name) { return FindItemFrom(name, 0); }

bool IsStockItemNameTaken(const QString &name, int except) { return FindItemFrom(name, except) != 0; }

}   // namespace lhj
