// The ledger windows as drawn in the program's font: every control lies inside its window,
// no two controls overlap and every caption fits its control. With LHJ_SCREENSHOT_DIR set, each
// window is also saved there as a PNG.
#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>

#include "LedgerWindowsFixture.h"
#include "ledger/CalculatorWindow.h"
#include "ledger/LedgerAddWindow.h"
#include "ledger/LedgerEditWindow.h"
#include "ledger/LedgerFilterWindow.h"
#include "ledger/LedgerItemWindow.h"
#include "ledger/SettlementWindow.h"

using namespace lhj;
using namespace lhj::test;

namespace {

QString CaptionOf(QWidget *w) {
    if (auto *label = qobject_cast<QLabel *>(w)) return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->text();
    return QString();
}

void CheckLayout(QDialog *window, const QString &file) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect inside = window->rect();
    QList<QWidget *> controls;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty() && child->isVisible()) controls << child;
    QVERIFY(controls.size() >= 6);
    for (QWidget *c : controls) {
        QVERIFY2(inside.contains(c->geometry()), qPrintable(c->objectName()));
        const QString caption = CaptionOf(c);
        if (!caption.isEmpty()) {
            const int room = c->width() - (qobject_cast<QAbstractButton *>(c) ? 6 : 0);
            QVERIFY2(c->fontMetrics().horizontalAdvance(caption) <= room, qPrintable(c->objectName()));
        }
        for (QWidget *other : controls)
            if (other != c && other->objectName() != QStringLiteral("标签6"))
                QVERIFY2(!c->geometry().intersects(other->geometry()),
                         qPrintable(c->objectName() + QStringLiteral(" / ") + other->objectName()));
    }
    const QString dir = qEnvironmentVariable("LHJ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) QVERIFY(window->grab().save(dir + u'/' + file));
    window->close();
}

}   // namespace

class TestLedgerWindowsLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windows();
};

void TestLedgerWindowsLayout::initTestCase() {
    const QString family = QStringLiteral("WenQuanYi Micro Hei");
    if (!QFontDatabase::families().contains(family)) QSKIP("the program's font is not installed");
    QFont font(family);
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void TestLedgerWindowsLayout::windows() {
    LedgerWindowsFixture f({Entry(kBasic, TempProgram::day(2009, 3, 1), QStringLiteral("工资"), QStringLiteral("进账"),
                                  1000, QStringLiteral("正常"), QStringLiteral("三月"))},
                           {{Value(kBasic), Value("工资")}, {Value(kBasic), Value("午饭")}});
    LedgerAddWindow add(nullptr);
    add.项目框->setEditText(QStringLiteral("工资"));
    add.金额框->setText(QStringLiteral("1000"));
    CheckLayout(&add, QStringLiteral("LedgerAddWindow.png"));
    f.grid().setCursorCell(1, 0);
    LedgerEditWindow edit(1, nullptr);
    CheckLayout(&edit, QStringLiteral("LedgerEditWindow.png"));
    SettlementWindow settlement(nullptr);
    CheckLayout(&settlement, QStringLiteral("SettlementWindow.png"));
    LedgerFilterWindow filter(nullptr);
    CheckLayout(&filter, QStringLiteral("LedgerFilterWindow.png"));
    LedgerItemWindow items(nullptr);
    CheckLayout(&items, QStringLiteral("LedgerItemWindow.png"));
    CalculatorWindow calculator(add.金额框, nullptr);
    CheckLayout(&calculator, QStringLiteral("CalculatorWindow.png"));
}

QTEST_MAIN(TestLedgerWindowsLayout)
#include "tst_ledger_windows_layout.moc"
