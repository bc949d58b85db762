#include "ledger/CalculatorWindow.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "app/ModalWindow.h"
#include "ledger/LedgerState.h"
#include "text/Conversions.h"
#include "ui/Controls.h"

namespace lhj {

namespace {
const QString kPlus = QStringLiteral("+");
const QString kMinus = QStringLiteral("-");
const QString kTimes = QStringLiteral("×");
const QString kDivide = QStringLiteral("÷");

constexpr int kKey = 32;    // key width and height
constexpr int kStep = 34;   // key pitch
constexpr int kMargin = 3;
int KeyX(int column) { return kMargin + column * kStep; }
int KeyY(int row) { return kMargin + row * kStep; }
}   // namespace

CalculatorWindow::CalculatorWindow(QLineEdit *amountBox, QWidget *parent)
    : DialogFrame(parent, QStringLiteral("快捷计算"), 2 * kMargin + 5 * kStep + kKey, 2 * kMargin + 2 * kStep + kKey),
      amountBox_(amountBox) {
    auto key = [this](const char *name, const char *caption, int row, int column, int columns = 1) {
        return MakeButton(this, QString::fromUtf8(name), QString::fromUtf8(caption), KeyX(column), KeyY(row),
                          kKey + (columns - 1) * kStep, kKey);
    };
    按钮10 = key("按钮10", "9", 0, 0);
    按钮9 = key("按钮9", "8", 0, 1);
    按钮8 = key("按钮8", "7", 0, 2);
    按钮7 = key("按钮7", "6", 0, 3);
    按钮11 = key("按钮11", "加", 0, 4);
    按钮12 = key("按钮12", "减", 0, 5);
    按钮6 = key("按钮6", "5", 1, 0);
    按钮5 = key("按钮5", "4", 1, 1);
    按钮4 = key("按钮4", "3", 1, 2);
    按钮3 = key("按钮3", "2", 1, 3);
    按钮13 = key("按钮13", "乘", 1, 4);
    按钮14 = key("按钮14", "除", 1, 5);
    按钮2 = key("按钮2", "1", 2, 0);
    按钮1 = key("按钮1", "0", 2, 1);
    按钮17 = key("按钮17", ".", 2, 2);
    按钮15 = key("按钮15", "清", 2, 3);
    按钮16 = key("按钮16", "计算", 2, 4, 2);

    connect(按钮1, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorDigit0Click);
    connect(按钮2, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorDigit1Click);
    connect(按钮3, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorDigit2Click);
    connect(按钮4, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorDigit3Click);
    connect(按钮5, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorDigit4Click);
    connect(按钮6, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorDigit5Click);
    connect(按钮7, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorDigit6Click);
    connect(按钮8, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorDigit7Click);
    connect(按钮9, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorDigit8Click);
    connect(按钮10, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorDigit9Click);
    connect(按钮17, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorPointClick);
    connect(按钮11, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorAddClick);
    connect(按钮12, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorSubtractClick);
    connect(按钮13, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorMultiplyClick);
    connect(按钮14, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorDivideClick);
    connect(按钮16, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorComputeClick);
    connect(按钮15, &QPushButton::clicked, this, &CalculatorWindow::OnCalculatorClearClick);

    OnCalculatorWindowCreated();
}

void CalculatorWindow::OnCalculatorWindowCreated() {
    const QPoint mouse = QCursor::pos();
    // Starting 20 to the right of the pointer keeps the window's left edge clear of it.
    move(mouse.x() + 20, mouse.y());
}

// Adds at the end of the text, wherever the cursor stands in the box: "1" and then "2" give "12".
// The text is read as a number only when an operator or the compute key is pressed.
void CalculatorWindow::AppendToAmount(const QString &text) { amountBox_->setText(amountBox_->text() + text); }

void CalculatorWindow::OnCalculatorDigit0Click() { AppendToAmount(QStringLiteral("0")); }
void CalculatorWindow::OnCalculatorDigit1Click() { AppendToAmount(QStringLiteral("1")); }
void CalculatorWindow::OnCalculatorDigit2Click() { AppendToAmount(QStringLiteral("2")); }
void CalculatorWindow::OnCalculatorDigit3Click() { AppendToAmount(QStringLiteral("3")); }
void CalculatorWindow::OnCalculatorDigit4Click() { AppendToAmount(QStringLiteral("4")); }
void CalculatorWindow::OnCalculatorDigit5Click() { AppendToAmount(QStringLiteral("5")); }
void CalculatorWindow::OnCalculatorDigit6Click() { AppendToAmount(QStringLiteral("6")); }
void CalculatorWindow::OnCalculatorDigit7Click() { AppendToAmount(QStringLiteral("7")); }
void CalculatorWindow::OnCalculatorDigit8Click() { AppendToAmount(QStringLiteral("8")); }
void CalculatorWindow::OnCalculatorDigit9Click() { AppendToAmount(QStringLiteral("9")); }

void CalculatorWindow::OnCalculatorPointClick() {
    AppendToAmount(QStringLiteral("."));
    amountBox_->setFocus();
}

// An operator key: a pending operator is computed first (its result lands in the box), then the
// box's number becomes the first operand of the key's operator.
void CalculatorWindow::PressOperator(const QString &op) {
    CalculatorState &state = TheCalculatorState();
    // This has to come before the box is read, since it puts the intermediate result there. For 2
    // + 3 × 4 the × key first computes 5, which becomes the first operand, and the compute key
    // then gives 20.
    if (!state.pendingOperator.isEmpty()) OnCalculatorComputeClick();
    state.firstOperand = TextToNumber(amountBox_->text());
    state.pendingOperator = op;
    // Emptied so that the next digits form the second operand instead of extending the first.
    amountBox_->setText(QString());
    amountBox_->setFocus();
}

void CalculatorWindow::OnCalculatorAddClick() { PressOperator(kPlus); }
void CalculatorWindow::OnCalculatorSubtractClick() { PressOperator(kMinus); }
void CalculatorWindow::OnCalculatorMultiplyClick() { PressOperator(kTimes); }
void CalculatorWindow::OnCalculatorDivideClick() { PressOperator(kDivide); }

void CalculatorWindow::OnCalculatorComputeClick() {
    CalculatorState &state = TheCalculatorState();
    state.secondOperand = TextToNumber(amountBox_->text());
    const QString op = state.pendingOperator;
    // Taken out before calculating, so that one operator is applied once. Otherwise the next
    // operator key would find it still pending and compute again.
    state.pendingOperator.clear();
    // Without a pending operator the last result goes back into the box. After 2 + 3 has given 5,
    // typing 7 and pressing the compute key shows 5 again.
    double result = state.lastResult;
    if (op == kPlus)
        result = state.firstOperand + state.secondOperand;
    else if (op == kMinus)
        result = state.firstOperand - state.secondOperand;
    else if (op == kTimes)
        result = state.firstOperand * state.secondOperand;
    else if (op == kDivide)
        result = state.firstOperand / state.secondOperand;
    // A division by 0 or an overflow gives no number: the box is left empty and the last
    // result stays what it was.
    if (std::isfinite(result)) {
        // Only a finite result gets here, so a later press without an operator does not bring back
        // an infinity from a division.
        state.lastResult = result;
        amountBox_->setText(ToText(result));
    } else {
        amountBox_->setText(QString());
    }
    amountBox_->setFocus();
}

// Drops the calculation in progress but leaves lastResult alone, so pressing the compute key
// straight after clearing shows the previous result again.
void CalculatorWindow::OnCalculatorClearClick() {
    CalculatorState &state = TheCalculatorState();
    amountBox_->setText(QString());
    state.firstOperand = 0.0;
    state.pendingOperator.clear();
    state.secondOperand = 0.0;
    amountBox_->setFocus();
}

void OpenCalculatorWindow(QLineEdit *amountBox, QWidget *parent) {
    // No pointer to the new window is kept here, so this function neither deletes it nor uses it
    // after the call.
    RunModalWindow(new CalculatorWindow(amountBox, parent));
}

}   // namespace lhj
