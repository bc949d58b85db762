#pragma once
// LedgerEditWindow "记录管理": changes, re-states or deletes the entry of the ledger grid row that
// was double-clicked. It acts only on the record number it loaded; a number that names no record
// any more changes nothing.
#include "ui/DialogFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lhj {

class DateBox;

class LedgerEditWindow : public DialogFrame {
    Q_OBJECT
public:
    // `recordNumber`: the entry of the grid's current row.
    LedgerEditWindow(int recordNumber, QWidget *parent);

    QLabel *标签8;            // "记录  ID:"
    QLineEdit *ID框;          // read-only: the record number shown
    QLabel *标签1;            // "所属分类:"
    QLineEdit *分类框;        // read-only: "分类"
    QLabel *标签7;            // "日期时间:"
    DateBox *日期框1;         // "时间"
    QLabel *标签4;            // "操作性质:"
    QComboBox *性质框;        // "进账", "出账"
    QLabel *标签2;            // "项目名称:"
    QComboBox *项目框;        // editable, its list stays empty
    QLabel *标签3;            // "操作金额:"
    QLineEdit *金额框;        // "金额"
    QLabel *标签5;            // "相关备注:"
    QPlainTextEdit *备注框;   // "备注"
    QPushButton *按钮1;       // "修改"
    QPushButton *按钮2;       // "删除"
    QPushButton *按钮3;       // "坏账"
    QPushButton *按钮4;       // "结算"
    QPushButton *按钮5;       // "正常"
    QLabel *标签6;            // "操作已成功" for 500 ms before the window closes

    void OnLedgerEditWindowCreated();
    void LoadLedgerEntryIntoEditWindow(int recordNumber);
    void OnLedgerEditModifyClick();
    void OnLedgerEditDeleteClick();
    void OnLedgerEditBadDebtClick();
    void OnLedgerEditSettleClick();
    void OnLedgerEditNormalClick();
    void SetLedgerEntryState(int recordNumber, const QString &state);
    void FinishLedgerEdit();
    void OnLedgerEditWindowClosed();

private:
    // Rewrites the grid row the window was opened on from the current record of "账务", when
    // that row still lists this window's record.
    void RewriteOpenedRow();
    int recordNumber_;
    int gridRow_ = -1;   // the grid's current row when the window opened
};

// A double-click on a listed entry: opens LedgerEditWindow on the record, modal.
void OpenLedgerEditWindow(int recordNumber);

}   // namespace lhj
