#include "ledger/LedgerItemWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ModalWindow.h"
#include "app/Program.h"
#include "ledger/LedgerAddWindow.h"
#include "ledger/LedgerList.h"
#include "text/Conversions.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"
#include "ui/ReportList.h"

namespace lhj {

LedgerItemWindow::LedgerItemWindow(QWidget *parent) : DialogFrame(parent, QStringLiteral(" 账务项目管理"), 266, 300) {
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("当前分类:"), 10, 12, 65);
    编辑框2 = MakeEdit(this, QStringLiteral("编辑框2"), 76, 10, 180);
    超级列表框1 = MakeReportList(this, QStringLiteral("超级列表框1"), 10, 40, 246, 190,
                                 {{QStringLiteral("id"), 50}, {QStringLiteral("项目名称"), 150}});
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("项目名称:"), 10, 240, 65);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 76, 238, 180);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("添加"), 76, 266, 85, 26);
    按钮3 = MakeButton(this, QStringLiteral("按钮3"), QStringLiteral("删除"), 171, 266, 85, 26);

    connect(超级列表框1, &ReportList::currentItemChanged, this, &LedgerItemWindow::OnLedgerItemListClick);
    connect(按钮1, &QPushButton::clicked, this, &LedgerItemWindow::OnLedgerItemAddClick);
    connect(按钮3, &QPushButton::clicked, this, &LedgerItemWindow::OnLedgerItemDeleteClick);
    connect(this, &QDialog::finished, this, &LedgerItemWindow::OnLedgerItemWindowClosed);

    OnLedgerItemWindowCreated();
}

void LedgerItemWindow::OnLedgerItemWindowCreated() {
    编辑框2->setText(GetCurrentLedgerCategory());
    FillLedgerItemList();
}

void LedgerItemWindow::FillLedgerItemList() {
    RecordStore &store = Store();
    store.SelectRecordFile(LedgerItem::Alias);
    store.GoFirstRecord();
    超级列表框1->clear();
    const QString category = 编辑框2->text();
    const LedgerItemFields field(store);
    for (; !store.IsPastLastRecord(); store.SkipRecords(1)) {
        if (store.ReadText(field.category) != category) continue;
        const int item = 超级列表框1->appendItem(ToText(store.CurrentRecordNumber()));
        超级列表框1->setCellText(item, 1, store.ReadText(field.item));
    }
}

void LedgerItemWindow::OnLedgerItemListClick() {
    const int item = 超级列表框1->currentItem();
    // Without a current row there is no name to copy, and the text in the box stays.
    if (item < 0) return;
    编辑框1->setText(超级列表框1->cellText(item, 1));
}

void LedgerItemWindow::OnLedgerItemAddClick() {
    RecordStore &store = Store();
    store.SelectRecordFile(LedgerItem::Alias);
    if (编辑框1->text().isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("项目名不能为空"));
        return;
    }
    // The values follow the stored field order, category then item. A name the category already
    // has is added again, since nothing here looks for duplicates.
    if (!store.AddRecord({Value(编辑框2->text()), Value(编辑框1->text())})) {
        TheDesktop().MessageBox(QStringLiteral("添加新记录出错,请与软件作者联系"));
        return;
    }
    close();
}

void LedgerItemWindow::OnLedgerItemDeleteClick() {
    RecordStore &store = Store();
    store.SelectRecordFile(LedgerItem::Alias);
    const int item = 超级列表框1->currentItem();
    if (item < 0) return;
    // The list was filled when the window opened; a number that names no record any more
    // deletes nothing.
    if (!store.GoToRecord(ToInteger(超级列表框1->cellText(item, 0)))) {
        TheDesktop().MessageBox(QStringLiteral("记录不存在"));
        return;
    }
    store.DeleteRecord();
    // DeleteRecord only marks the record; the purge removes it and renumbers those behind it, so
    // record 5 becomes 4 once record 2 is gone. The ids still listed are then stale, which is why
    // the window must not stay open for another delete.
    store.PurgeDeletedRecords();
    close();
}

void LedgerItemWindow::OnLedgerItemWindowClosed() {
    if (LedgerAddWindow *add = LedgerAddWindow::OpenWindow()) add->OnLedgerAddWindowCreated();
}

void OpenLedgerItemWindow() { RunModalWindow(new LedgerItemWindow(ModalWindowParent())); }

void FillItemComboForCategory(QComboBox *combo, const QString &category) {
    const QString typed = combo->currentText();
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
