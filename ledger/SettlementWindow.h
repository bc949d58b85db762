#pragma once
// SettlementWindow "结算管理": marks the normal entries of one category within a range of days
// as settled ("结算").
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class DateBox;

class SettlementWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit SettlementWindow(QWidget *parent);

    QLabel *标签3;        // "要结算的分类:"
    QLineEdit *编辑框1;   // the category, matched exactly as it stands
    QLabel *标签4;        // "结算开始时间:"
    DateBox *日期框1;     // first day settled
    QLabel *标签5;        // "结算结束时间:"
    DateBox *日期框2;     // last day settled
    QPushButton *按钮2;   // "什么是结算?"
    QPushButton *按钮1;   // "确认结算"

    void OnSettlementWindowCreated();
    void OnSettlementHelpClick();
    void OnSettlementConfirmClick();
};

// The explanation that "什么是结算?" shows, four lines separated by CR LF.
QString SettlementHelpText();

// "结算": opens SettlementWindow, modal.
void OpenSettlementWindow();

}   // namespace lhj
