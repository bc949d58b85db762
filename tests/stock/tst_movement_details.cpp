// The movement details of a stock item (double-click on the stock list) through the real windows:
// the filter file written on first opening, the rows and the totals row with the profit, the
// column widths, the saved filter's dates (the whole end day) and flags, the filter window's
// "确定保存" and "恢复默认", a settings file that cannot be written, and print and export.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "StockPageFixture.h"
#include "stock/DetailFilter.h"
#include "stock/DetailFilterWindow.h"
#include "stock/MovementDetailWindow.h"
#include "support/Modal.h"
#include "support/UnwritableFolder.h"
#include "text/Conversions.h"
#include "ui/DateBox.h"

using namespace lhj;
using namespace lhj::test;

namespace {

const QString kSale = QStringLiteral("售货");
const QString kPurchase = QStringLiteral("进货");
const QString kZeroDate = QStringLiteral("1899年12月30日");   // the text of the date-time 0

DateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return TempProgram::day(year, month, day, hour, minute);
}

// Movements of 可乐 around 5 March 2009, one of another kind, and two of other goods.
std::vector<Row> Movements() {
    return {
        Movement(kPurchase, At(2009, 3, 1, 10), "饮料", "可乐", "A1", 10, 2, 3, 20),        // 1
        Movement(kSale, At(2009, 3, 5, 10), "饮料", "可乐", "A1", 2, 0, 3, 6),              // 2
        Movement(kSale, At(2009, 3, 5), "饮料", "雪碧", "B2", 1, 0, 3.5, 3.5),              // 3
        Movement(kSale, At(2009, 3, 6), "饮料", "可乐", "A1", 1, 0, 3, 3),                  // 4
        Movement("退货", At(2009, 3, 5), "饮料", "可乐", "A1", 1, 0, 3, 3),                 // 5
        Movement(kSale, At(2009, 3, 5), "饮料", "可乐 ", "A1", 4, 0, 3, 12),                // 6
        Movement(kPurchase, At(2009, 3, 4, 23, 59), "饮料", "可乐", "A1", 5, 2, 3, 10.5),   // 7
    };
}

const QStringList kHeader = {"ID", "性质", "时间", "分类", "名称", "编码", "数量", "进价", "售价", "实账"};
const QStringList kBlank = QStringList(10, QString());

QStringList Totals(const QString &bought, const QString &sold, const QString &sales, const QString &purchases,
                   const QString &profit) {
    return {"统计:",   "",    "总购量:" + bought + "　　总售量:" + sold, "", "总售额:", sales, "总购额:", purchases,
            "总利润:", profit};
}

struct DetailPage : StockPageFixture {
    DetailPage() {
        SetClockForTests(At(2009, 3, 17, 10, 30));
        program.fill("库存", {Item(At(2009, 3, 1), "饮料", "可乐", "A1", 2, 3, 14),
                              Item(At(2009, 3, 1), "零食", "薯片", "C3", 1.5, 2.5, 0)});
        program.fill("进销", Movements());
    }
    QString filterPath() const { return program.path(DetailFilter::File); }
    void save(const QString &key, const QString &value) {
        QVERIFY(WriteIniItem(filterPath(), DetailFilter::Section, key, value));
    }
    // Double-clicks row `row` of the stock list and acts on the details window.
    void details(int row, const std::function<void(MovementDetailWindow *)> &act) {
        if (!window) build();
        showStockPage();
        clickTab(StockList::Stock);
        withModal<MovementDetailWindow>([&] { doubleClickGridCell(&grid(StockList::Stock), row, 1); }, act);
    }
};

QStringList Ids(const Grid &grid) {
    QStringList ids;
    for (int r = 1; r < grid.rowCount() - 2; ++r) ids << grid.cellText(r, 0);
    return ids;
}

}   // namespace

class TestMovementDetails : public QObject {
    Q_OBJECT

private slots:
    void firstOpening();
    void savedFilter_data();
    void savedFilter();
    void filterWindow();
    void unwritableSettings();
    void printedAndExported();
};

// A fresh program folder: the filter file is written with its defaults, in order, and every
// movement of the goods is listed, with the totals; "退货" counts as a purchase.
void TestMovementDetails::firstOpening() {
    DetailPage page;
    page.details(1, [&](MovementDetailWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("进销明细"));
        QCOMPARE(Rows(*w->明细表格),
                 (QList<QStringList>{
                     kHeader,
                     {"1", "进货", "2009年3月1日10时0分0秒", "饮料", "可乐", "A1", "10", "2", "3", "20"},
                     {"2", "售货", "2009年3月5日10时0分0秒", "饮料", "可乐", "A1", "2", "0", "3", "6"},
                     {"4", "售货", "2009年3月6日", "饮料", "可乐", "A1", "1", "0", "3", "3"},
                     {"5", "退货", "2009年3月5日", "饮料", "可乐", "A1", "1", "0", "3", "3"},
                     {"7", "进货", "2009年3月4日23时59分0秒", "饮料", "可乐", "A1", "5", "2", "3", "10.5"},
                     kBlank,
                     Totals("16", "3", "9", "33.5", "-24.5"),
                 }));
        QList<int> widths;
        for (int c = 0; c < 10; ++c) widths << w->明细表格->columnWidth(c);
        QCOMPARE(widths, (QList<int>{40, 40, 162, 81, 81, 81, 81, 81, 81, 81}));
        QStringList bar;
        for (int i = 0; i < w->存工具条->itemCount(); ++i) bar << w->存工具条->itemCaption(i);
        QCOMPARE(bar, (QStringList{"调整显示", "", "打印表格", "", "EXCEL"}));
    });
    QFile file(page.filterPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts),
             (QStringList{"[基本]", "开始时间=" + kZeroDate, "结束时间=" + kZeroDate, "显示售货=真", "显示进货=真"}));
    QVERIFY(page.desktop.messageTexts().isEmpty());

    // Goods without movements: the blank row and the totals row, all 0.
    page.details(2, [](MovementDetailWindow *w) {
        QCOMPARE(Rows(*w->明细表格), (QList<QStringList>{kHeader, kBlank, Totals("0", "0", "0", "0", "0")}));
    });
}

void TestMovementDetails::savedFilter_data() {
    QTest::addColumn<QStringList>("saved");   // 开始时间, 结束时间, 显示售货, 显示进货; "-": key missing
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("totals");
    const QString z = kZeroDate;
    // The end day is shown whole: a sale at 10:00 on it is, one at 0:00 of the next day is not.
    QTest::newRow("one day") << QStringList{"2009年3月5日", "2009年3月5日", "真", "真"} << QStringList{"2", "5"}
                             << Totals("1", "2", "6", "3", "3");
    QTest::newRow("from a day") << QStringList{"2009年3月5日", z, "真", "真"} << QStringList{"2", "4", "5"}
                                << Totals("1", "3", "9", "3", "6");
    QTest::newRow("up to a day") << QStringList{z, "2009年3月4日", "真", "真"} << QStringList{"1", "7"}
                                 << Totals("15", "0", "0", "30.5", "-30.5");
    QTest::newRow("sales hidden") << QStringList{z, z, "假", "真"} << QStringList{"1", "5", "7"}
                                  << Totals("16", "0", "0", "33.5", "-33.5");
    QTest::newRow("purchases hidden") << QStringList{z, z, "真", "假"} << QStringList{"2", "4", "5"}
                                      << Totals("1", "3", "9", "3", "6");
    // Another kind is always shown and counts as a purchase.
    QTest::newRow("both hidden") << QStringList{z, z, "假", "假"} << QStringList{"5"}
                                 << Totals("1", "0", "0", "3", "-3");
    QTest::newRow("only 假 hides") << QStringList{z, z, "否", ""} << QStringList{"1", "2", "4", "5", "7"}
                                   << Totals("16", "3", "9", "33.5", "-24.5");
    QTest::newRow("keys missing") << QStringList{"-", "-", "-", "-"} << QStringList{"1", "2", "4", "5", "7"}
                                  << Totals("16", "3", "9", "33.5", "-24.5");
    QTest::newRow("dates empty or unreadable")
        << QStringList{"", "上周", "真", "真"} << QStringList{"1", "2", "4", "5", "7"}
        << Totals("16", "3", "9", "33.5", "-24.5");
}

void TestMovementDetails::savedFilter() {
    QFETCH(QStringList, saved);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, totals);
    DetailPage page;
    const QString keys[] = {DetailFilter::StartKey, DetailFilter::EndKey, DetailFilter::ShowSalesKey,
                            DetailFilter::ShowPurchasesKey};
    QVERIFY(WriteIniItem(page.filterPath(), "其他", "键", "值"));   // the file exists: no defaults are written
    for (int i = 0; i < 4; ++i)
        if (saved[i] != "-") page.save(keys[i], saved[i]);
    page.details(1, [&](MovementDetailWindow *w) {
        QCOMPARE(Ids(*w->明细表格), ids);
        QCOMPARE(Rows(*w->明细表格).last(), totals);
    });
    for (int i = 0; i < 4; ++i)
        QCOMPARE(ReadIniItem(page.filterPath(), DetailFilter::Section, keys[i]), saved[i] == "-" ? "" : saved[i]);
}

// The filter window starts on today with both boxes ticked, whatever is saved. "确定保存" saves
// what it shows and "恢复默认" the defaults; each refills the details and closes, with no message.
void TestMovementDetails::filterWindow() {
    DetailPage page;
    page.details(1, [&](MovementDetailWindow *w) {
        withModal<DetailFilterWindow>([&] { w->存工具条->button(0)->click(); },
                                      [&](DetailFilterWindow *f) {
                                          QCOMPARE(f->windowTitle(), QStringLiteral("显示过滤"));
                                          QCOMPARE(f->日期框1->value(), At(2009, 3, 17));
                                          QCOMPARE(f->日期框2->value(), At(2009, 3, 17));
                                          f->日期框1->setValue(At(2009, 3, 4));
                                          f->日期框2->setValue(At(2009, 3, 5));
                                          f->选择框2->click();   // "显示购账" off
                                          f->按钮1->click();
                                          QVERIFY(!f->isVisible());
                                      });
        QCOMPARE(Ids(*w->明细表格), (QStringList{"2", "5"}));
        QCOMPARE(ReadDetailFilter(page.filterPath()).start, QStringLiteral("2009年3月4日"));
        QCOMPARE(ReadDetailFilter(page.filterPath()).end, QStringLiteral("2009年3月5日"));
        QCOMPARE(ReadDetailFilter(page.filterPath()).showSales, QStringLiteral("真"));
        QCOMPARE(ReadDetailFilter(page.filterPath()).showPurchases, QStringLiteral("假"));

        withModal<DetailFilterWindow>([&] { w->存工具条->button(0)->click(); },
                                      [&](DetailFilterWindow *f) {
                                          QCOMPARE(f->日期框1->value(), At(2009, 3, 17));
                                          QVERIFY(f->选择框1->isChecked());
                                          QVERIFY(f->选择框2->isChecked());
                                          f->选择框1->click();
                                          f->按钮2->click();
                                          QVERIFY(!f->isVisible());
                                          QVERIFY(!f->选择框1->isChecked());   // the boxes are left as they are
                                      });
        QCOMPARE(Ids(*w->明细表格), (QStringList{"1", "2", "4", "5", "7"}));
    });
    QFile file(page.filterPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts),
             (QStringList{"[基本]", "开始时间=" + kZeroDate, "结束时间=" + kZeroDate, "显示售货=真", "显示进货=真"}));
    QVERIFY(page.desktop.messageTexts().isEmpty());
}

// No filter file and a folder that cannot be written: the failure is told, the details list every
// movement, and the filter window stays open on a failed save.
void TestMovementDetails::unwritableSettings() {
    DetailPage page;
    page.build();
    UnwritableFolder locked(page.program.dir());
    if (!locked.active()) QSKIP("the program folder cannot be made unwritable here");
    page.details(1, [&](MovementDetailWindow *w) {
        QCOMPARE(page.desktop.messageTexts(), QStringList{"保存设置失败"});
        QCOMPARE(Ids(*w->明细表格), (QStringList{"1", "2", "4", "5", "7"}));
        withModal<DetailFilterWindow>([&] { w->存工具条->button(0)->click(); },
                                      [&](DetailFilterWindow *f) {
                                          f->选择框1->click();
                                          f->按钮1->click();
                                          QVERIFY(f->isVisible());
                                      });
    });
    QCOMPARE(page.desktop.messageTexts(), (QStringList{"保存设置失败", "保存设置失败"}));
    QVERIFY(!QFile::exists(page.filterPath()));
}

void TestMovementDetails::printedAndExported() {
    DetailPage page;
    QTemporaryDir folder;
    page.desktop.folderAnswers = {folder.path()};
    QList<QStringList> shown;
    page.details(1, [&](MovementDetailWindow *w) {
        shown = Rows(*w->明细表格);
        w->存工具条->button(2)->click();   // "打印表格"
        w->存工具条->button(4)->click();   // "EXCEL"
    });
    QCOMPARE(page.desktop.printedGrids, QList<QList<QStringList>>{shown});
    page.checkExported(folder.path(), shown);
}

QTEST_MAIN(TestMovementDetails)
#include "tst_movement_details.moc"
