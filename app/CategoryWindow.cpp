/*
 * Shows the categories of the current book and edits them. Adding and deleting change the record
 * file and the book's tab first, then meet in RefreshAfterCategoryChange, which rereads the list,
 * refills the ledger and commits. The list's first column carries the record number that a later
 * deletion uses to find its record.
 */
#include "app/CategoryWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Categories.h"
#include "app/CommitOnIdle.h"
#include "app/Hooks.h"
#include "app/MainWindow.h"
#include "app/ModalWindow.h"
#include "app/Program.h"
#include "text/Conversions.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"
#include "ui/ReportList.h"
#include "ui/TabControl.h"

namespace lhj {

CategoryWindow::CategoryWindow(QWidget *parent) : DialogFrame(parent, QStringLiteral(" 账务分类管理"), 266, 325) {
    setObjectName(QStringLiteral("CategoryWindow"));

    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("所属大类:"), 12, 14, 64, 20);
    编辑框2 = MakeEdit(this, QStringLiteral("编辑框2"), 80, 12, 172, 22);
    编辑框2->setEnabled(false);

    超级列表框1 = MakeReportList(this, QStringLiteral("超级列表框1"), 12, 44, 240, 190,
                                 {{QStringLiteral("id"), 50}, {QStringLiteral("分类名称"), 150}});

    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("分类名称:"), 12, 248, 64, 20);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 80, 246, 172, 22);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("添加"), 80, 282, 76, 26);
    按钮3 = MakeButton(this, QStringLiteral("按钮3"), QStringLiteral("删除"), 176, 282, 76, 26);

    connect(超级列表框1, &ReportList::currentItemChanged, this, [this](int) { OnCategoryListSelect(); });
    connect(按钮1, &QPushButton::clicked, this, [this] { OnCategoryAddClick(); });
    connect(按钮3, &QPushButton::clicked, this, [this] { OnCategoryDeleteClick(); });

    // The name box takes the focus first, so that focus never lands on the list unasked.
    编辑框1->setFocus();
    // Fills the book box and the list, so it has to follow the creation of all controls.
    OnCategoryWindowCreated();
}

void CategoryWindow::keyPressEvent(QKeyEvent *event) {
    // The window is closed with its close box only; Esc and Enter do nothing here.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the event and returning keeps these keys from reaching DialogFrame's own
        // handling.
        event->accept();
        return;
    }
    DialogFrame::keyPressEvent(event);
}

void CategoryWindow::OnCategoryWindowCreated() {
    编辑框2->setText(CurrentBookName());
    FillCategoryList(CurrentBookName());
}

// Rebuilds the list from the file in file order, showing only named records whose 大类 equals the
// book. The shared store ends up past the last record, so callers must position it again before
// touching a record.
void CategoryWindow::FillCategoryList(const QString &book) {
    RecordStore &store = Store();
    store.SelectRecordFile(CategoryRecord::Alias);
    store.GoFirstRecord();
    超级列表框1->clear();
    for (; !store.IsPastLastRecord(); store.SkipRecords(1)) {
        const QString name = store.ReadField(CategoryRecord::Name).toText();
        if (name.isEmpty() || store.ReadField(CategoryRecord::Book).toText() != book) continue;
        // Column 0 keeps the record number rather than a running count: if records 1 and 3 belong
        // to the book, the rows show 1 and 3, and OnCategoryDeleteClick goes to exactly those.
        const int item = 超级列表框1->appendItem(ToText(store.CurrentRecordNumber()));
        超级列表框1->setCellText(item, 1, name);
    }
}

void CategoryWindow::OnCategoryListSelect() {
    const int item = 超级列表框1->currentItem();
    // With no current row the name box keeps its text.
    if (item < 0) return;
    编辑框1->setText(超级列表框1->cellText(item, 1));
}

void CategoryWindow::OnCategoryAddClick() {
    // Blanks matter only for the check below; the name is stored and shown as a tab exactly as
    // typed.
    const QString name = 编辑框1->text();
    // A name of blanks only would give a tab that lists every record of the book.
    if (name.trimmed().isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("分类名不能为空"));
        return;
    }
    RecordStore &store = Store();
    store.SelectRecordFile(CategoryRecord::Alias);
    // Values follow CategoryRecord::Index, name before book. Adding 餐饮 while the book is 账务 stores
    // 餐饮, 账务 and then appends a tab 餐饮 to the ledger. For 进存销 the record is stored but there is no
    // tab control to extend.
    if (!store.AddRecord({Value(name), Value(CurrentBookName())})) {
        TheDesktop().MessageBox(QStringLiteral("添加记录出错!"));
        return;
    }
    if (TabControl *tabs = CategoryTabsOfBook(编辑框2->text())) tabs->addTab(name);
    RefreshAfterCategoryChange();
}

void CategoryWindow::OnCategoryDeleteClick() {
    RecordStore &store = Store();
    store.SelectRecordFile(CategoryRecord::Alias);
    const int item = 超级列表框1->currentItem();
    if (item < 0) {
        TheDesktop().MessageBox(QStringLiteral("请选择个要删除的分类"));
        return;
    }
    // Number and name are both taken from the row now, because the refresh at the end clears the
    // list.
    const int number = ToInteger(超级列表框1->cellText(item, 0));
    const QString name = 超级列表框1->cellText(item, 1);
    // A record that cannot be reached is not deleted, and no tab goes with it.
    if (!store.GoToRecord(number)) return;
    // Removing a tab runs no handler (tabs the program changes fire none): 分类 stays current.
    if (TabControl *tabs = CategoryTabsOfBook(编辑框2->text())) RemoveCategoryTab(*tabs, name);
    store.DeleteRecord();
    store.PurgeDeletedRecords();
    // The refill also reads the record numbers again after the purge, so column 0 does not keep
    // values from before it.
    RefreshAfterCategoryChange();
}

void CategoryWindow::RefreshAfterCategoryChange() {
    FillCategoryList(CurrentBookName());
    CallHook(Hooks().FillLedgerGridForCategory, 编辑框1->text());
    // Comes last because it commits: the note appears only if the change above was saved.
    ShowNoteWhenSaved(QStringLiteral("操作已成功"));
}

void OpenCategoryWindow() { RunModalWindow(new CategoryWindow(ModalWindowParent())); }

}   // namespace lhj
