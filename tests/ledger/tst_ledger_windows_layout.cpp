// The ledger windows as drawn in the program's font: every control lies inside its window,
// no two controls overlap and every caption fits its control. With LHJ_SCREENSHOT_DIR set, each
// window is also saved there as a PNG.
#include <QComboBox>
#include <QLineEdit>

#include "LedgerWindowsFixture.h"
#include "ledger/CalculatorWindow.h"
#include "ledger/LedgerAddWindow.h"
#include "ledger/LedgerEditWindow.h"
#include "ledger/LedgerFilterWindow.h"
#include "ledger/LedgerItemWindow.h"
#include "ledger/SettlementWindow.h"
#include "support/WindowLayout.h"

using namespace lhj;
using namespace lhj::test;

class TestLedgerWindowsLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windows();
};

void TestLedgerWindowsLayout::initTestCase() {
    if (!UseProgramFont()) QSKIP("the program's font is not installed");
}

void TestLedgerWindowsLayout::windows() {
    LedgerWindowsFixture f({Entry(kBasic, TempProgram::day(2009, 3, 1), QStringLiteral("工资"), QStringLiteral("进账"),
                                  1000, QStringLiteral("正常"), QStringLiteral("三月"))},
                           {{Value(kBasic), Value("工资")}, {Value(kBasic), Value("午饭")}});
    LedgerAddWindow add(nullptr);
    add.项目框->setEditText(QStringLiteral("工资"));
    add.金额框->setText(QStringLiteral("1000"));
    CheckWindowLayout(&add, {}, {QStringLiteral("标签6")});
    f.grid().setCursorCell(1, 0);
    LedgerEditWindow edit(1, nullptr);
    CheckWindowLayout(&edit);
    SettlementWindow settlement(nullptr);
    CheckWindowLayout(&settlement);
    LedgerFilterWindow filter(nullptr);
    CheckWindowLayout(&filter);
    LedgerItemWindow items(nullptr);
    CheckWindowLayout(&items);
    CalculatorWindow calculator(add.金额框, nullptr);
    CheckWindowLayout(&calculator);
}

QTEST_MAIN(TestLedgerWindowsLayout)
#include "tst_ledger_windows_layout.moc"
