/*
 * Marks the normal entries of one category within a range of days as settled, as one
 * all-or-nothing step. The dialog starts with the ledger's current category and today's date in
 * both pickers. Confirming walks 账务 once, changes matching records in place, then refreshes the
 * ledger grid; a failed change discards the run and leaves the dialog open.
 */
#include "ledger/SettlementWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/CommitOnIdle.h"
#include "app/ModalWindow.h"
#include "app/Program.h"
#include "ledger/LedgerList.h"
#include "ui/Controls.h"
#include "ui/DateBox.h"
#include "ui/Desktop.h"

namespace lhj {

QString SettlementHelpText() {
    return QStringLiteral("    结算是对以前数据的认可,当给记录标记上结算状态,\r\n"
                          "就说明这些数据不存在错误以后查账也不用在核对这些数据,\r\n"
                          "大大提高了工作效率\r\n"
                          "结算只对状态为正常的账务有效,结算后状态为正常的均变为结算状态");
}

SettlementWindow::SettlementWindow(QWidget *parent) : DialogFrame(parent, QStringLiteral("结算管理"), 280, 150) {
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("要结算的分类:"), 10, 17, 95);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 106, 15, 162);
    标签4 = MakeLabel(this, QStringLiteral("标签4"), QStringLiteral("结算开始时间:"), 10, 49, 95);
    日期框1 = MakeDateBox(this, QStringLiteral("日期框1"), 106, 47, 162);
    标签5 = MakeLabel(this, QStringLiteral("标签5"), QStringLiteral("结算结束时间:"), 10, 81, 95);
    日期框2 = MakeDateBox(this, QStringLiteral("日期框2"), 106, 79, 162);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("什么是结算?"), 10, 113, 120, 27);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("确认结算"), 148, 113, 120, 27);
    // The pickers start on today's date.
    日期框1->setValue(CurrentDateTime());
    日期框2->setValue(CurrentDateTime());

    connect(按钮2, &QPushButton::clicked, this, &SettlementWindow::OnSettlementHelpClick);
    connect(按钮1, &QPushButton::clicked, this, &SettlementWindow::OnSettlementConfirmClick);

    // Comes last because it writes into 编辑框1, which must exist by then.
    OnSettlementWindowCreated();
}

void SettlementWindow::OnSettlementWindowCreated() { 编辑框1->setText(GetCurrentLedgerCategory()); }

void SettlementWindow::OnSettlementHelpClick() { TheDesktop().MessageBox(SettlementHelpText()); }

// Settles only what the help text promises: entries of the category, within both days, whose
// state is exactly "正常". Bad debts and every other state keep their mark.
void SettlementWindow::OnSettlementConfirmClick() {
    const QString category = 编辑框1->text();
    // The pickers were set with the current time of day, while entries hold only a date. Without
    // DatePart, a start of today 14:30 would leave out today's entries, which stand at 0:00.
    const DateTime first = DatePart(日期框1->value());
    const DateTime last = DatePart(日期框2->value());
    // One slot per field in stored order; only the state, index 6, gets a value and the other six
    // stay Omitted.
    FieldValues settle(LedgerEntry::FieldCount, Omitted);
    settle[LedgerEntry::StateIndex] = Value(EntryState::Settled);

    RecordStore &store = Store();
    store.SelectRecordFile(LedgerEntry::Alias);
    store.GoFirstRecord();
    const LedgerEntryFields field(store);
    const DateTimeBound from(first), to(last);
    bool failed = false;
    for (; !store.IsPastLastRecord(); store.SkipRecords(1)) {
        if (store.ReadText(field.category) != category) continue;
        const DateTime time = store.ReadDateTime(field.time);
        if (from.compare(time) < 0 || to.compare(time) > 0) continue;
        if (store.ReadText(field.state) != EntryState::Normal) continue;
        // Changes the record the walk stands on, so nothing may move the store between the tests
        // above and this call.
        if (!store.ModifyRecord(settle)) {
            failed = true;
            break;
        }
    }
    // A failure leaves nothing of the settlement behind: the entries settled before it go back
    // too, so that the message tells the truth.
    if (failed) store.DiscardChanges();
    // Runs on both outcomes and after the discard, so the grid shows what the store then holds. It
    // also moves the store's position, so the walk must be over.
    RefreshLedgerGrid();
    if (failed) {
        TheDesktop().MessageBox(QStringLiteral("修改操作失败,记录没有发生变化"));
        return;
    }
    ShowNoteWhenSaved(QStringLiteral("结算完毕"));
    close();
}

void OpenSettlementWindow() { RunModalWindow(new SettlementWindow(ModalWindowParent())); }

}   // namespace lhj
