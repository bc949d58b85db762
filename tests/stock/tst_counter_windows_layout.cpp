// The sales counter and the stock entry as drawn in the program's font: caption, size, the texts
// of their labels and buttons, every control inside its window (the sale's controls inside the
// frame 外形框1), none overlapping another and every text fitting its control. With
// LHJ_SCREENSHOT_DIR set, each window is saved there as a PNG.
#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>
#include <QMap>
#include <QToolButton>

#include "StockPageFixture.h"
#include "stock/SalesCounterWindow.h"
#include "stock/StockEntryWindow.h"

using namespace lhj;
using namespace lhj::test;

namespace {

using Texts = QMap<QString, QString>;

// The named controls lying directly on `parent`, each inside it, none overlapping another, every
// label's and button's text fitting; their texts are added to `texts`.
void CheckControlsOn(QWidget *parent, Texts &texts) {
    QList<QWidget *> controls;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty()) controls << child;
    for (QWidget *c : controls) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(c)) text = texts[c->objectName()] = label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(c)) text = texts[c->objectName()] = button->text();
        QVERIFY2(parent->rect().contains(c->geometry()), qPrintable(c->objectName()));
        const int room = c->width() - (qobject_cast<QAbstractButton *>(c) ? 6 : 0);
        QVERIFY2(c->fontMetrics().horizontalAdvance(text) <= room, qPrintable(c->objectName()));
        for (QWidget *other : controls)
            QVERIFY2(other == c || !c->geometry().intersects(other->geometry()),
                     qPrintable(c->objectName() + " / " + other->objectName()));
    }
}

void CheckWindow(QDialog *window, const QString &caption, QSize size, const QList<QWidget *> &surfaces,
                 const Texts &expected) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), size);
    Texts texts;
    for (QWidget *surface : surfaces) CheckControlsOn(surface, texts);
    QCOMPARE(texts, expected);
    const QString dir = qEnvironmentVariable("LHJ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) QVERIFY(window->grab().save(dir + u'/' + window->metaObject()->className() + ".png"));
    window->close();
}

}   // namespace

class TestCounterWindowsLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const QString family = QStringLiteral("WenQuanYi Micro Hei");
        if (!QFontDatabase::families().contains(family)) QSKIP("the program's font is not installed");
        QFont font(family);
        font.setPixelSize(12);
        QApplication::setFont(font);
    }

    void windows() {
        StockPageFixture page;
        page.program.fill("分类", {{Value("饮料"), Value("进存销")}});
        page.program.fill("库存", {Item(TempProgram::day(2009, 3, 1), "饮料", "可乐", "A1", 2, 3, 10)});
        page.build();
        SalesCounterWindow counter(nullptr);
        CheckWindow(&counter, "私人岚衡记  售货服务台", {575, 495}, {&counter, counter.外形框1},
                    {{"标签13", "请选择库存分类:"},
                     {"标签12", "销售时间:"},
                     {"标签1", "商品编码:"},
                     {"标签5", "输入编码回车查找"},
                     {"标签11", "商品名称:"},
                     {"标签2", "商品售价:"},
                     {"标签3", "销售数量:"},
                     {"标签4", "实收总额:"},
                     {"按钮1", "确定售出"},
                     {"标签6", "当前客户累计购物清单"},
                     {"标签10", "清空"},
                     {"标签7", "应收总额:"},
                     {"标签8", "客户实付:"},
                     {"按钮2", "找零"}});
        StockEntryWindow entry(nullptr);
        CheckWindow(&entry, "库存录入", {304, 350}, {&entry},
                    {{"标签1", "库存分类:"},
                     {"标签2", "进货时间:"},
                     {"标签3", "进货名称:"},
                     {"标签4", "进货编号:"},
                     {"标签5", "进货数量:"},
                     {"标签6", "进货单价:"},
                     {"标签7", "货物售价:"},
                     {"标签8", "实付总额:"},
                     {"按钮1", "确定进货"}});
    }
};

QTEST_MAIN(TestCounterWindowsLayout)
#include "tst_counter_windows_layout.moc"
