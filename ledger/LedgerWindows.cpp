#include "LedgerWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QSignalBlocker>
#include "LedgerAddWindow.h"
#include "LedgerEditWindow.h"
#include "LedgerFilterWindow.h"
#include "LedgerItemWindow.h"
#include "MainWindow.h"
#include "Program.h"
#include "SettlementWindow.h"

namespace lhj {

namespace {
// Runs a ledger window modal and lets it go once its loop has ended.
template <typename W>
void RunModal(W *created) {
    QPointer<W> window = created;
    window->exec();
    if (window) window->deleteLater();
}
}  // namespace

LedgerWindowsState &TheLedgerWindows() {
    static LedgerWindowsState state;
    return state;
}

QWidget *LedgerWindowParent() {
    if (QWidget *modal = QApplication::activeModalWidget()) return modal;
    return TheMainWindow();
}

void OpenLedgerAddWindow() { RunModal(new LedgerAddWindow(LedgerWindowParent())); }

void OpenLedgerEditWindow(int recordNumber) { RunModal(new LedgerEditWindow(recordNumber, LedgerWindowParent())); }

void OpenLedgerFilterWindow() { RunModal(new LedgerFilterWindow(LedgerWindowParent())); }

void OpenLedgerItemWindow() { RunModal(new LedgerItemWindow(LedgerWindowParent())); }

void OpenSettlementWindow() { RunModal(new SettlementWindow(LedgerWindowParent())); }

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

}  // namespace lhj
