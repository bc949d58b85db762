#include "LedgerWindows.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "LedgerAddWindow.h"
#include "LedgerEditWindow.h"
#include "LedgerFilterWindow.h"
#include "LedgerItemWindow.h"
#include "ModalWindow.h"
#include "Program.h"
#include "SettlementWindow.h"

namespace lhj {

LedgerWindowsState &TheLedgerWindows() {
    static LedgerWindowsState state;
    return state;
}

void OpenLedgerAddWindow() { RunModalWindow(new LedgerAddWindow(ModalWindowParent())); }

void OpenLedgerEditWindow(int recordNumber) { RunModalWindow(new LedgerEditWindow(recordNumber, ModalWindowParent())); }

void OpenLedgerFilterWindow() { RunModalWindow(new LedgerFilterWindow(ModalWindowParent())); }

void OpenLedgerItemWindow() { RunModalWindow(new LedgerItemWindow(ModalWindowParent())); }

void OpenSettlementWindow() { RunModalWindow(new SettlementWindow(ModalWindowParent())); }

void FillItemComboForCategory(QComboBox *combo, const QString &category) {
    const QString typed = combo->currentText();
    const QSignalBlocker block(combo);
    combo->clear();
    RecordStore &store = Store();
    store.SelectRecordFile(LedgerItem::Alias);
    store.GoFirstRecord();
    for (; !store.IsPastLastRecord(); store.SkipRecords(1))
        if (store.ReadField(LedgerItem::Category).toText() == category)
            combo->addItem(store.ReadField(LedgerItem::Item).toText());
    // Adding the first item puts it into the edit text; the user's text comes back.
    combo->setCurrentIndex(-1);
    combo->setEditText(typed);
}

}   // namespace lhj
