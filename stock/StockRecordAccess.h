#pragma once
// Record access that the stock editing windows share: writes by field name that say whether they
// succeeded (the stock files are addressed by name, so their stored order is free), and the
// look-up of a stock item by its key 名称.
#include <QString>
#include <utility>
#include <vector>

#include "records/Value.h"

namespace lhj {

using NamedValues = std::vector<std::pair<QString, Value>>;

// The given field values placed in the stored order of the open file `alias`, every other field
// omitted: the values of AddRecord and ModifyRecord for a file addressed by field name.
FieldValues InStoredOrder(const QString &alias, const NamedValues &fields);

// Rewrites the given fields of the current record of the file `alias`, which must be selected, in
// one write (InStoredOrder); the other fields stay. False, with nothing
// changed, when there is no current record or the write failed.
bool ModifyFieldsByName(const QString &alias, const NamedValues &fields);

// Deletes the current record of the selected file and purges it, so the records after it move down
// by one number. False when there was no current record or the purge failed.
bool DeleteAndPurgeCurrentRecord();

// The record number in 库存 of the first item whose 名称 is exactly `name`, or 0; leaves 库存
// selected, on that item (past the last record when none).
int FindStockItem(const QString &name);
// Whether an item other than record `except` of 库存 has the 名称 `name`; leaves 库存 selected.
bool IsStockItemNameTaken(const QString &name, int except);

}   // namespace lhj
