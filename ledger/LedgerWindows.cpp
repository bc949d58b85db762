/*
 * Opens each ledger window as a modal dialog under the current modal parent, and fills item boxes
 * from the records of 项目. The openers create a new window per call, so what must outlast a window
 * is kept in the shared ledger state.
 */
#include "ledger/LedgerWindows.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "app/ModalWindow.h"
#include "app/Program.h"
#include "ledger/LedgerAddWindow.h"
#include "ledger/LedgerEditWindow.h"
#include "ledger/LedgerFilterWindow.h"
#include "ledger/LedgerItemWindow.h"
#include "ledger/SettlementWindow.h"

namespace lhj {

LedgerState &TheLedgerState() {
    static LedgerState state;
    return state;
}

void OpenLedgerAddWindow() { RunModalWindow(new LedgerAddWindow(ModalWindowParent())); }

void OpenLedgerEditWindow(int recordNumber) { RunModalWindow(new LedgerEditWindow(recordNumber, ModalWindowParent())); }

void OpenLedgerFilterWindow() { RunModalWindow(new LedgerFilterWindow(ModalWindowParent())); }

void OpenLedgerItemWindow() { RunModalWindow(new LedgerItemWindow(ModalWindowParent())); }

void OpenSettlementWindow() { RunModalWindow(new SettlementWindow(ModalWindowParent())); }

void FillItemComboForCategory(QComboBox *combo, const QString &category) {
    // Saved first, because clearing the box also clears its edit text.
    const QString typed = combo->currentText();
    // Clearing, adding and restoring would each emit change signals; blocked until return, they
    // cannot start handlers connected to the box while its list is half built.
    const QSignalBlocker block(combo);
    combo->clear();
    RecordStore &store = Store();
    store.SelectRecordFile(LedgerItem::Alias);
    store.GoFirstRecord();
    const LedgerItemFields field(store);
    for (; !store.IsPastLastRecord(); store.SkipRecords(1))
        if (store.ReadText(field.category) == category) combo->addItem(store.ReadText(field.item));
    // Adding the first item puts it into the edit text; the user's text comes back.
    combo->setCurrentIndex(-1);
    combo->setEditText(typed);
}

}   // namespace lhj
