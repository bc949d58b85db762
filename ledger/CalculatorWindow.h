#pragma once
// CalculatorWindow "快捷计算": a four-function calculator without a display of its own. Every key
// writes into the amount box it was opened for (金额框 of LedgerAddWindow); the running state is
// TheCalculatorState(), which lasts for the whole run.
#include "ui/DialogFrame.h"

class QLineEdit;
class QPushButton;

namespace lhj {

class CalculatorWindow : public DialogFrame {
    Q_OBJECT
public:
    CalculatorWindow(QLineEdit *amountBox, QWidget *parent);

    QPushButton *按钮1;    // "0"
    QPushButton *按钮2;    // "1"
    QPushButton *按钮3;    // "2"
    QPushButton *按钮4;    // "3"
    QPushButton *按钮5;    // "4"
    QPushButton *按钮6;    // "5"
    QPushButton *按钮7;    // "6"
    QPushButton *按钮8;    // "7"
    QPushButton *按钮9;    // "8"
    QPushButton *按钮10;   // "9"
    QPushButton *按钮11;   // "加"
    QPushButton *按钮12;   // "减"
    QPushButton *按钮13;   // "乘"
    QPushButton *按钮14;   // "除"
    QPushButton *按钮15;   // "清"
    QPushButton *按钮16;   // "计算"
    QPushButton *按钮17;   // "."

    void OnCalculatorWindowCreated();
    void OnCalculatorDigit0Click();
    void OnCalculatorDigit1Click();
    void OnCalculatorDigit2Click();
    void OnCalculatorDigit3Click();
    void OnCalculatorDigit4Click();
    void OnCalculatorDigit5Click();
    void OnCalculatorDigit6Click();
    void OnCalculatorDigit7Click();
    void OnCalculatorDigit8Click();
    void OnCalculatorDigit9Click();
    void OnCalculatorPointClick();
    void OnCalculatorAddClick();
    void OnCalculatorSubtractClick();
    void OnCalculatorMultiplyClick();
    void OnCalculatorDivideClick();
    void OnCalculatorComputeClick();
    void OnCalculatorClearClick();

private:
    void AppendToAmount(const QString &text);
    void PressOperator(const QString &op);
    QLineEdit *amountBox_;
};

// Opens CalculatorWindow modal over `parent`, typing into `amountBox`; returns when it closed.
void OpenCalculatorWindow(QLineEdit *amountBox, QWidget *parent);

}   // namespace lhj
