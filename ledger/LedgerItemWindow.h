#pragma once
// LedgerItemWindow " 账务项目管理": lists, adds and deletes the items of one ledger category, the
// names LedgerAddWindow offers in its item box.
#include "ledger/LedgerRecords.h"
#include "ui/DialogFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class ReportList;

class LedgerItemWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit LedgerItemWindow(QWidget *parent);

    QLabel *标签2;             // "当前分类:"
    QLineEdit *编辑框2;        // the category
    ReportList *超级列表框1;   // "id", "项目名称"
    QLabel *标签1;             // "项目名称:"
    QLineEdit *编辑框1;        // the name to add
    QPushButton *按钮1;        // "添加"
    QPushButton *按钮3;        // "删除"

    void OnLedgerItemWindowCreated();
    void FillLedgerItemList();
    void OnLedgerItemListClick();
    void OnLedgerItemAddClick();
    void OnLedgerItemDeleteClick();
    void OnLedgerItemWindowClosed();
};

// "项目": opens LedgerItemWindow, modal.
void OpenLedgerItemWindow();

// Refills the list of `combo` with the "项目" of every LedgerItem whose "分类" is exactly
// `category`, in file order. The edit text stays as it is and no item becomes chosen.
void FillItemComboForCategory(QComboBox *combo, const QString &category);

}   // namespace lhj
