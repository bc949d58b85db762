#include "ledger/LedgerEditWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/CommitOnIdle.h"
#include "app/GridSetUp.h"
#include "app/ModalWindow.h"
#include "app/Program.h"
#include "ledger/LedgerList.h"
#include "ledger/LedgerState.h"
#include "text/Conversions.h"
#include "ui/Controls.h"
#include "ui/DateBox.h"
#include "ui/Desktop.h"
#include "ui/Grid.h"

namespace lhj {

namespace {
const QString kModifyFailed = QStringLiteral("修改操作失败,记录没有发生变化");

// Selects "账务" and goes to the record; false when no record has that number.
bool GoToLedgerEntry(int recordNumber) {
    RecordStore &store = Store();
    store.SelectRecordFile(LedgerEntry::Alias);
    return store.GoToRecord(recordNumber);
}
}   // namespace

LedgerEditWindow::LedgerEditWindow(int recordNumber, QWidget *parent)
    : DialogFrame(parent, QStringLiteral("记录管理"), 287, 318), recordNumber_(recordNumber) {
    标签8 = MakeLabel(this, QStringLiteral("标签8"), QStringLiteral("记录  ID:"), 12, 14, 66);
    ID框 = MakeEdit(this, QStringLiteral("ID框"), 80, 12, 195);
    ID框->setReadOnly(true);
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("所属分类:"), 12, 44, 66);
    分类框 = MakeEdit(this, QStringLiteral("分类框"), 80, 42, 195);
    分类框->setReadOnly(true);
    标签7 = MakeLabel(this, QStringLiteral("标签7"), QStringLiteral("日期时间:"), 12, 74, 66);
    日期框1 = MakeDateBox(this, QStringLiteral("日期框1"), 80, 72, 195);
    标签4 = MakeLabel(this, QStringLiteral("标签4"), QStringLiteral("操作性质:"), 12, 104, 66);
    性质框 = MakeList(this, QStringLiteral("性质框"), {EntryNature::In, EntryNature::Out}, 80, 102, 195);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("项目名称:"), 12, 134, 66);
    项目框 = MakeEditableCombo(this, QStringLiteral("项目框"), 80, 132, 195);
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("操作金额:"), 12, 164, 66);
    金额框 = MakeAmountEdit(this, QStringLiteral("金额框"), 80, 162, 195);
    标签5 = MakeLabel(this, QStringLiteral("标签5"), QStringLiteral("相关备注:"), 12, 194, 66);
    备注框 = MakeTextBox(this, QStringLiteral("备注框"), 80, 192, 195, 66);
    const char *captions[] = {"修改", "删除", "坏账", "结算", "正常"};
    QPushButton **buttons[] = {&按钮1, &按钮2, &按钮3, &按钮4, &按钮5};
    for (int i = 0; i < 5; ++i)
        *buttons[i] = MakeButton(this, QStringLiteral("按钮%1").arg(i + 1), QString::fromUtf8(captions[i]), 12 + i * 54,
                                 264, 49, 28);
    标签6 = MakeLabel(this, QStringLiteral("标签6"), QString(), 12, 296, 263, 18);

    connect(按钮1, &QPushButton::clicked, this, &LedgerEditWindow::OnLedgerEditModifyClick);
    connect(按钮2, &QPushButton::clicked, this, &LedgerEditWindow::OnLedgerEditDeleteClick);
    connect(按钮3, &QPushButton::clicked, this, &LedgerEditWindow::OnLedgerEditBadDebtClick);
    connect(按钮4, &QPushButton::clicked, this, &LedgerEditWindow::OnLedgerEditSettleClick);
    connect(按钮5, &QPushButton::clicked, this, &LedgerEditWindow::OnLedgerEditNormalClick);
    connect(this, &QDialog::finished, this, &LedgerEditWindow::OnLedgerEditWindowClosed);

    OnLedgerEditWindowCreated();
}

void LedgerEditWindow::OnLedgerEditWindowCreated() {
    // The flag is shared and outlives the window; cleared here, it cannot carry an earlier
    // window's change into this one's closing.
    LedgerChangedFlag() = 0;
    if (Grid *grid = LedgerGridRef()) gridRow_ = grid->cursorRow();
    ID框->setText(ToText(recordNumber_));
    LoadLedgerEntryIntoEditWindow(ToInteger(ID框->text()));
}

void LedgerEditWindow::LoadLedgerEntryIntoEditWindow(int recordNumber) {
    ID框->setText(ToText(recordNumber));
    // When the record is gone, only the number is shown and the other boxes keep what they had.
    if (!GoToLedgerEntry(recordNumber)) return;
    RecordStore &store = Store();
    日期框1->setValue(store.ReadField(LedgerEntry::Time).toDateTime());
    分类框->setText(store.ReadField(LedgerEntry::Category).toText());
    // A nature that IsMoneyIn does not recognise shows as the second choice, and a later modify
    // click stores that choice.
    性质框->setCurrentIndex(EntryNature::IsMoneyIn(store.ReadField(LedgerEntry::Nature).toText()) ? 0 : 1);
    项目框->setEditText(store.ReadField(LedgerEntry::Item).toText());
    金额框->setText(ToText(store.ReadField(LedgerEntry::Amount).toNumber()));
    备注框->setPlainText(store.ReadField(LedgerEntry::Remark).toText());
}

void LedgerEditWindow::RewriteOpenedRow() {
    Grid *grid = LedgerGridRef();
    // Entries occupy rows 1 to rowCount() - 3, between the header and the blank and totals rows.
    // In a grid of 6 rows those are rows 1 to 3; the initial -1 of gridRow_ fails the test too.
    if (!grid || gridRow_ < 1 || gridRow_ > grid->rowCount() - 3) return;
    // Column 0 holds the record number as text. If the grid was refilled and this row now lists
    // another record, it is left alone.
    if (grid->cellText(gridRow_, 0) != ToText(recordNumber_)) return;
    if (GoToLedgerEntry(recordNumber_)) WriteLedgerGridRow(gridRow_);
}

void LedgerEditWindow::OnLedgerEditModifyClick() {
    if (!GoToLedgerEntry(recordNumber_)) {
        TheDesktop().MessageBox(kModifyFailed);
        return;
    }
    const FieldValues entry = {Value(分类框->text()),
                               Value(DatePart(日期框1->value())),
                               Value(项目框->currentText()),
                               Value(性质框->currentText()),
                               Value(TextToNumber(金额框->text())),
                               Value(备注框->toPlainText()),
                               Omitted};
    if (!Store().ModifyRecord(entry)) {
        TheDesktop().MessageBox(kModifyFailed);
        return;
    }
    RewriteOpenedRow();
    RecalcLedgerTotals();
    LedgerChangedFlag() = 1;
    FinishLedgerEdit();
}

void LedgerEditWindow::OnLedgerEditDeleteClick() {
    if (!GoToLedgerEntry(recordNumber_)) {
        TheDesktop().MessageBox(QStringLiteral("记录不存在"));
        return;
    }
    RecordStore &store = Store();
    store.DeleteRecord();
    store.PurgeDeletedRecords();
    // Purging renumbers the records behind the deleted one, so a single row cannot be patched and
    // the whole grid is filled again. The change flag stays 0 on this path, so closing does not
    // fill it a second time.
    FillLedgerGrid();
    // The window shows, for its closing note, the entry that now carries the number.
    if (GoToLedgerEntry(recordNumber_)) LoadLedgerEntryIntoEditWindow(Store().CurrentRecordNumber());
    FinishLedgerEdit();
}

void LedgerEditWindow::OnLedgerEditBadDebtClick() { SetLedgerEntryState(ToInteger(ID框->text()), EntryState::BadDebt); }
void LedgerEditWindow::OnLedgerEditSettleClick() { SetLedgerEntryState(ToInteger(ID框->text()), EntryState::Settled); }
void LedgerEditWindow::OnLedgerEditNormalClick() { SetLedgerEntryState(ToInteger(ID框->text()), EntryState::Normal); }

void LedgerEditWindow::SetLedgerEntryState(int recordNumber, const QString &state) {
    // Starts with every field Omitted and then sets the state alone.
    FieldValues values(LedgerEntry::FieldCount, Omitted);
    values[LedgerEntry::StateIndex] = Value(state);
    // The order of the tests matters: ModifyRecord works on the current record, so it may run only
    // after the number has matched this window's record and the move has succeeded.
    if (recordNumber != recordNumber_ || !GoToLedgerEntry(recordNumber) || !Store().ModifyRecord(values)) {
        TheDesktop().MessageBox(kModifyFailed);
        return;
    }
    LedgerChangedFlag() = 1;
    RewriteOpenedRow();
    FinishLedgerEdit();
}

void LedgerEditWindow::FinishLedgerEdit() {
    // Saved before it is shown as done: a failed save is told instead (the list filled again).
    if (CommitChanges(Store())) ShowSuccessNote(标签6, QStringLiteral("操作已成功"));
    accept();
}

void LedgerEditWindow::OnLedgerEditWindowClosed() {
    if (LedgerChangedFlag() != 1) return;
    const LedgerDisplayFilter filter = LoadLedgerDisplayFilter();
    FillLedgerGrid(filter.start, filter.end, GetCurrentLedgerCategory(), filter.item, filter.nature, filter.state,
                   true);
}

void OpenLedgerEditWindow(int recordNumber) { RunModalWindow(new LedgerEditWindow(recordNumber, ModalWindowParent())); }

}   // namespace lhj
