#include "maintenance/ClearDataWindow.h"

#include <QCheckBox>
#include <QPushButton>

#include "app/CoreRecords.h"
#include "app/Program.h"
#include "app/RememberedPassword.h"
#include "books/BookRecords.h"
#include "ledger/LedgerRecords.h"
#include "stock/StockRecords.h"
#include "tasks/TaskRecords.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {

// The check boxes in the order their files are emptied, with their place (row, column) in
// the window and their design tick.
struct ClearChoice {
    QCheckBox *ClearDataWindow::*box;
    const char *name;
    const QString &alias;
    int row, column;
    bool ticked;
};

const ClearChoice kChoices[] = {
    {&ClearDataWindow::分类, "分类", CategoryRecord::Alias, 0, 0, false},
    {&ClearDataWindow::账务, "账务", LedgerEntry::Alias, 0, 1, true},
    {&ClearDataWindow::项目, "项目", LedgerItem::Alias, 0, 2, false},
    {&ClearDataWindow::记事本, "记事本", NoteRecord::Alias, 0, 3, true},
    {&ClearDataWindow::网址, "网址", BookmarkRecord::Alias, 1, 0, true},
    {&ClearDataWindow::电话本, "电话本", ContactRecord::Alias, 1, 1, true},
    {&ClearDataWindow::任务, "任务", TaskRecord::Alias, 1, 2, true},
    {&ClearDataWindow::运行任务, "运行任务", RunTaskFile::Alias, 1, 3, true},
    {&ClearDataWindow::库存, "库存", StockItem::Alias, 2, 0, true},
    {&ClearDataWindow::进销, "进销", StockMovement::Alias, 2, 1, true},
    {&ClearDataWindow::用户, "用户", UserAccount::Alias, 2, 2, false},
};

// The columns fit the widest box of each: 电话本 in the second, 运行任务 in the last.
constexpr int kColumnLeft[] = {12, 68, 132, 186};
constexpr int kTop = 18, kRowHeight = 34;

}   // namespace

ClearDataWindow::ClearDataWindow(QWidget *parent) : DialogFrame(parent, QStringLiteral("清空所有数据"), 261, 196) {
    for (const ClearChoice &choice : kChoices) {
        const QString name = QString::fromUtf8(choice.name);
        QCheckBox *box = MakeCheckBox(this, name, name, kColumnLeft[choice.column], kTop + choice.row * kRowHeight);
        box->setChecked(choice.ticked);
        this->*choice.box = box;
    }
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("确定清空"), 42, 140, 176, 32);
    connect(按钮1, &QPushButton::clicked, this, &ClearDataWindow::OnClearDataConfirmClick);
}

void ClearDataWindow::OnClearDataConfirmClick() {
    if (TheDesktop().MessageBox(QStringLiteral("确定清空所有数据?此操作不可恢复让程序进入初始状态!!!"), mb::OkCancel,
                                QStringLiteral("谨慎操作")) != mb::IdOk)
        return;
    // One action: every ticked file is emptied and the lot committed together, or none is.
    RecordStore &store = Store();
    bool emptied = true;
    bool account = false;
    for (const ClearChoice &choice : kChoices) {
        if (!(this->*choice.box)->isChecked() || !store.IsOpen(choice.alias)) continue;
        store.SelectRecordFile(choice.alias);
        store.EmptyRecordFile();
        emptied = emptied && store.RecordCount() == 0;
        account = account || choice.alias == UserAccount::Alias;
    }
    if (emptied && store.CommitAll()) {
        if (account) ForgetRememberedPassword();
        return;
    }
    // A file that could not be emptied, or a commit that failed: every file goes back as it was.
    store.DiscardChanges();
    TheDesktop().MessageBox(QStringLiteral("清空失败,数据没有改变"));
}

}   // namespace lhj
