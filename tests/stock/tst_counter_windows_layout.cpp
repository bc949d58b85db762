// The sales counter and the stock entry as drawn in the program's font: caption, size, the texts
// of their labels and buttons, every control inside its window (the sale's controls inside the
// frame 外形框1), none overlapping another and every text fitting its control. With
// LHJ_SCREENSHOT_DIR set, each window is saved there as a PNG.

#include <QFrame>

#include "StockPageFixture.h"
#include "stock/SalesCounterWindow.h"
#include "stock/StockEntryWindow.h"
#include "support/WindowLayout.h"

using namespace lhj;
using namespace lhj::test;

namespace {

void CheckWindow(QDialog *window, const QString &caption, QSize size, const QList<QWidget *> &surfaces,
                 const ControlTexts &texts) {
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), size);
    QCOMPARE(CheckWindowLayout(window, surfaces), texts);
}

}   // namespace

class TestCounterWindowsLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!UseProgramFont()) QSKIP("the program's font is not installed");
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
        CheckWindow(&entry, "库存录入", {304, 350}, QList<QWidget *>{&entry},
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
