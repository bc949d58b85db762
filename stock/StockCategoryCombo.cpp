#include "stock/StockCategoryCombo.h"

#include <QComboBox>

#include "app/CoreRecords.h"
#include "app/Program.h"

namespace lhj {

void FillStockCategoryCombo(QComboBox &combo) {
    RecordStore &store = Store();
    store.SelectRecordFile(CategoryRecord::Alias);
    store.GoFirstRecord();
    combo.clear();
    for (; !store.IsPastLastRecord(); store.SkipRecords(1)) {
        if (store.ReadField(CategoryRecord::Book).toText() != BookName::Stock) continue;
        const QString name = store.ReadField(CategoryRecord::Name).toText();
        if (!name.isEmpty()) combo.addItem(name);
    }
    // A combo chooses its first item as soon as it has one; the user chooses here.
    combo.setCurrentIndex(-1);
}

}   // namespace lhj
