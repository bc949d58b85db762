#pragma once
// LedgerAddWindow "添加记录": adds entries to the category of the current 账务选择夹 tab. Each
// "确定" adds one entry and leaves the window open with its values; closing it refreshes the
// ledger list with the saved filter.
#include "ui/DialogFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lhj {

class DateBox;

class LedgerAddWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit LedgerAddWindow(QWidget *parent);
    ~LedgerAddWindow() override;

    // The LedgerAddWindow that is open, or nullptr.
    static LedgerAddWindow *OpenWindow();

    QLabel *标签1;            // "所属分类:"
    QLineEdit *分类框;        // read-only: the category
    QLabel *标签7;            // "日期时间:"
    DateBox *日期框1;         // the entry's day, today at opening
    QLabel *标签4;            // "操作性质:"
    QComboBox *性质框;        // "进账", "出账"
    QLabel *标签2;            // "项目名称:"
    QComboBox *项目框;        // editable: the category's items
    QPushButton *按钮3;       // picture button: LedgerItemWindow
    QLabel *标签3;            // "操作金额:"
    QLineEdit *金额框;        // a decimal number; CalculatorWindow writes here
    QPushButton *按钮2;       // picture button: CalculatorWindow
    QLabel *标签5;            // "相关备注:"
    QPlainTextEdit *备注框;   // several lines
    QPushButton *按钮1;       // "确定"
    QLabel *标签6;            // "操作已成功" for 500 ms after an add

    void OnLedgerAddWindowCreated();
    void OnLedgerAddConfirmClick();
    void OnLedgerAddItemsClick();
    void OnLedgerAddCalculatorClick();
    void OnLedgerAddWindowClosed();
};

// "加账": opens LedgerAddWindow, modal.
void OpenLedgerAddWindow();

}   // namespace lhj
