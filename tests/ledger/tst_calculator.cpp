// CalculatorWindow typing into LedgerAddWindow's 金额框: the key sequences, the state kept for
// the whole run, results that are not numbers, and the window's place at the mouse.
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>

#include "LedgerWindowsFixture.h"
#include "ledger/CalculatorWindow.h"
#include "ledger/LedgerAddWindow.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// Caption of a key -> its control.
QPushButton *Key(CalculatorWindow *w, const QString &caption) {
    // The search goes by caption and not by object name; a caption that no button has gives null,
    // which Press reports.
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->text() == caption) return b;
    return nullptr;
}

// Keys are captions separated by spaces, so "计算" is one key while 12 has to be written "1 2". A
// caption without a button fails the test and leaves the remaining keys unpressed.
void Press(CalculatorWindow *w, const QString &keys) {
    for (const QString &caption : keys.split(u' ', Qt::SkipEmptyParts)) {
        QPushButton *key = Key(w, caption);
        QVERIFY2(key, qPrintable(caption));
        // click() runs the key's handler before it returns, so each key finds the box as the one
        // before left it.
        key->click();
    }
}

}   // namespace

class TestCalculator : public QObject {
    Q_OBJECT
private slots:
    // The calculator state outlives its windows, so it is reset before each test and each data
    // row. Otherwise a pending operator or last result of one row would change the next.
    void init() { TheCalculatorState() = CalculatorState{}; }
    void keysAndNames();
    void sequences_data();
    void sequences();
    void notFiniteResultLeavesBoxEmpty_data();
    void notFiniteResultLeavesBoxEmpty();
    void openedFromAddWindowAtMouseKeepsStateAcrossOpenings();
};

void TestCalculator::keysAndNames() {
    LedgerWindowsFixture f;
    LedgerAddWindow add(nullptr);
    CalculatorWindow w(add.金额框, &add);
    QCOMPARE(w.windowTitle(), QStringLiteral("快捷计算"));
    // The digit keys are numbered one higher than their digit: 按钮1 is "0" and 按钮10 is "9".
    const QList<std::pair<const char *, const char *>> keys = {
        {"按钮1", "0"},   {"按钮2", "1"},   {"按钮3", "2"},   {"按钮4", "3"},     {"按钮5", "4"},   {"按钮6", "5"},
        {"按钮7", "6"},   {"按钮8", "7"},   {"按钮9", "8"},   {"按钮10", "9"},    {"按钮11", "加"}, {"按钮12", "减"},
        {"按钮13", "乘"}, {"按钮14", "除"}, {"按钮15", "清"}, {"按钮16", "计算"}, {"按钮17", "."}};
    for (const auto &[name, caption] : keys) {
        QPushButton *key = childNamed<QPushButton>(&w, QString::fromUtf8(name));
        QVERIFY(key);
        QCOMPARE(key->text(), QString::fromUtf8(caption));
        // In a dialog, Enter presses an autoDefault button, which would type a key the user did
        // not click.
        QVERIFY(!key->autoDefault());
    }
    // Three rows, "计算" twice as wide as a key.
    QCOMPARE(w.按钮10->y(), w.按钮12->y());
    // y grows downwards, so the row of 9 is on top, 5 is below it and 1 lowest.
    QVERIFY(w.按钮6->y() > w.按钮10->y());
    QVERIFY(w.按钮2->y() > w.按钮6->y());
    QVERIFY(w.按钮16->width() > 2 * w.按钮1->width());
}

void TestCalculator::sequences_data() {
    QTest::addColumn<QString>("start");   // 金额框 before the keys
    QTest::addColumn<QString>("keys");
    // The last four columns hold what is expected after the final key: the text of 金额框, then the
    // three fields of the state.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    // An operator key first works out the one still pending: 乘 turns 12 + 3 into the first operand
    // 15, and 计算 makes 15 * 4 = 60. There is no precedence, which would give 24.
    QTest::newRow("left to right") << ""
                                   << "1 2 加 3 乘 4 计算"
                                   << "60"
                                   << "" << 15.0 << 60.0;
    QTest::newRow("compute with nothing pending") << ""
                                                  << "计算"
                                                  << "0"
                                                  << "" << 0.0 << 0.0;
    // 清 empties the box and sets the first operand back to 0 but keeps the last result, so 计算 with
    // nothing pending shows 5 again.
    QTest::newRow("clear keeps the last result") << ""
                                                 << "7 减 2 计算 清 计算"
                                                 << "5"
                                                 << "" << 0.0 << 5.0;
    // An empty box counts as 0, so this is 0 + 4.
    QTest::newRow("operator on empty box") << ""
                                           << "加 4 计算"
                                           << "4"
                                           << "" << 0.0 << 4.0;
    // The second operator finds the box empty and works out 5 + 0 = 5, then waits as "×" with the
    // box empty again.
    QTest::newRow("add then multiply") << ""
                                       << "5 加 乘"
                                       << ""
                                       << "×" << 5.0 << 5.0;
    // The same with 乘 pending: 5 * 0 = 0, so the first operand is lost to the empty box.
    QTest::newRow("multiply then add") << ""
                                       << "5 乘 加"
                                       << ""
                                       << "+" << 0.0 << 0.0;
    // A digit after 计算 does not start a new number: 4 goes behind the 5 already shown.
    QTest::newRow("digits append after compute") << ""
                                                 << "2 加 3 计算 4"
                                                 << "54"
                                                 << "" << 2.0 << 5.0;
    QTest::newRow("point") << ""
                           << "1 . 5 除 4 计算"
                           << "0.375"
                           << "" << 1.5 << 0.375;
    // Digits alone touch only the box, so the state keeps its initial zeros.
    QTest::newRow("digits append to typed text") << "12"
                                                 << "3"
                                                 << "123"
                                                 << "" << 0.0 << 0.0;
    // The sum is kept as the double 0.30000000000000004, while the box shows 0.3.
    QTest::newRow("no rounding") << ""
                                 << "0 . 1 加 0 . 2 计算"
                                 << "0.3"
                                 << "" << 0.1 << 0.30000000000000004;
}

void TestCalculator::sequences() {
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, box);
    QFETCH(QString, pending);
    QFETCH(double, first);
    QFETCH(double, last);
    LedgerWindowsFixture f;
    LedgerAddWindow add(nullptr);
    CalculatorWindow w(add.金额框, &add);
    add.金额框->setText(start);
    Press(&w, keys);
    QCOMPARE(add.金额框->text(), box);
    const CalculatorState &s = TheCalculatorState();
    // The pending operator is stored as its sign, "×" or "+", not as the caption of the key.
    QCOMPARE(s.pendingOperator, pending);
    QCOMPARE(s.firstOperand, first);
    QCOMPARE(s.lastResult, last);
}

void TestCalculator::notFiniteResultLeavesBoxEmpty_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("keys");
    QTest::newRow("divide by zero") << "8"
                                    << "除 0 计算";
    QTest::newRow("zero by zero") << "0"
                                  << "除 0 计算";
    // 1e308 * 10 is beyond the largest double, about 1.8e308, and becomes infinite.
    QTest::newRow("overflow") << "1e308"
                              << "乘 1 0 计算";
    // Here the operator key 加, not 计算, works out the pending division.
    QTest::newRow("chained") << "8"
                             << "除 0 加";
}

void TestCalculator::notFiniteResultLeavesBoxEmpty() {
    QFETCH(QString, first);
    QFETCH(QString, keys);
    LedgerWindowsFixture f;
    LedgerAddWindow add(nullptr);
    CalculatorWindow w(add.金额框, &add);
    // This leaves 7 as the last result, a value the failing sequences cannot produce, so the check
    // below shows that they did not overwrite it.
    Press(&w, QStringLiteral("3 加 4 计算"));
    add.金额框->setText(first);
    Press(&w, keys);
    QCOMPARE(add.金额框->text(), QString());
    QCOMPARE(TheCalculatorState().lastResult, 7.0);
    // The chained row ends on an operator key, so its pending operator is left unchecked.
    if (!keys.endsWith(QStringLiteral("加"))) QCOMPARE(TheCalculatorState().pendingOperator, QString());
}

void TestCalculator::openedFromAddWindowAtMouseKeepsStateAcrossOpenings() {
    LedgerWindowsFixture f;
    QCursor::setPos(300, 200);
    // The position is read back rather than assumed, since a platform may not put the pointer
    // exactly where asked.
    const QPoint mouse = QCursor::pos();
    QPoint placed;
    // The watcher has to be set up before the call that opens the window, and so does the one for
    // the calculator inside it.
    auto watch = whenModal<LedgerAddWindow>([&](LedgerAddWindow *add) {
        // Two openings share one sum: the first closes with 12 and a pending 加, the second types 3
        // and gets 15.
        for (const QString &keys : {QStringLiteral("1 2 加"), QStringLiteral("3 计算")}) {
            auto calc = whenModal<CalculatorWindow>([&](CalculatorWindow *w) {
                placed = w->pos();
                Press(w, keys);
                w->close();
            });
            add->按钮2->click();
            QVERIFY(calc->done());
        }
        QCOMPARE(add->金额框->text(), QStringLiteral("15"));
        typeText(add->项目框, QStringLiteral("算过的"));
        add->按钮1->click();
        add->close();
    });
    OnLedgerToolbarClick(0);
    QVERIFY(watch->done());
    QCOMPARE(placed, mouse + QPoint(20, 0));
    // Column 4 of a stored entry is 金额, so the calculated amount went from the box into the record
    // file.
    QCOMPARE(f.program.texts(QStringLiteral("账务")).at(0).at(4), QStringLiteral("15"));
}

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
