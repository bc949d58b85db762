// The grid set-up of MainWindow's eight lists and the load-progress window of the list fills.
#include <QProgressBar>
#include <QtTest>

#include "app/GridSetUp.h"
#include "app/LoadProgressWindow.h"
#include "app/MainWindow.h"
#include "app/MainWindowFixture.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// Goes by the grid's own column count, so a missing or extra column fails the comparison as well
// as a wrong width.
QList<int> Widths(const Grid *grid) {
    QList<int> widths;
    for (int c = 0; c < grid->columnCount(); ++c) widths << grid->columnWidth(c);
    return widths;
}

// Looks through the top-level windows by object name, because the tests hold only the LoadProgress
// object and not its window. Returns null when no such window exists, which the tests use to prove
// that it is gone.
QWidget *ProgressWindow() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("LoadProgressWindow")) return w;
    return nullptr;
}

}   // namespace

// Each test makes the fixture before the MainWindow, so the window is destroyed first.
// SetUpGrids() takes no arguments and works on the lists of the window that exists at that moment.
class TestGridSetUp : public QObject {
    Q_OBJECT

private slots:
    // Each width is a share of the grid's width less a base offset, with the fraction cut off.
    // Favourites at 543: 543 - 20 = 523, then 0.2 x 523 = 104.6 gives 104 and 0.4 x 523 = 209.2
    // gives 209.
    void columnWidthsAreTruncatedProducts_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("widths");
        // The first column, 任务ID, gets width 0 and so is not seen.
        QTest::newRow("tasks 546") << "任务表格" << 546 << QList<int>{0, 160, 160, 160, 53};
        QTest::newRow("ledger 543") << "账务表格" << 543 << QList<int>{52, 104, 104, 104, 52, 52, 52};
        QTest::newRow("stock 546") << "库存表格" << 546 << QList<int>{52, 131, 52, 78, 52, 52, 52, 52};
        QTest::newRow("sales 546") << "售货表格" << 546 << QList<int>{52, 131, 52, 78, 52, 52, 52, 52};
        QTest::newRow("notes 110: 0.7 x 90 is just below 63") << "记事本表格" << 110 << QList<int>{9, 18, 62};
        // In decimal 0.7 x 650 is 455, but the double nearest to 0.7 is slightly smaller and the
        // product falls just below 455, so truncation gives 454. Rounding, or integer arithmetic
        // such as 650 x 7 / 10, would break this row.
        QTest::newRow("notes 670: 0.7 x 650 gives 454") << "记事本表格" << 670 << QList<int>{65, 130, 454};
        QTest::newRow("contacts 545") << "电话本表格" << 545 << QList<int>{105, 105, 105, 105, 105};
        QTest::newRow("favourites 543") << "网址表格" << 543 << QList<int>{104, 209, 209};
        // 12 - 20 is negative, and the columns must then get width 0, not a negative width.
        QTest::newRow("narrower than the base offset") << "网址表格" << 12 << QList<int>{0, 0, 0};
        QTest::newRow("tasks 4") << "任务表格" << 4 << QList<int>{0, 0, 0, 0, 0};
    }
    void columnWidthsAreTruncatedProducts() {
        QFETCH(QString, grid);
        QFETCH(int, width);
        QFETCH(QList<int>, widths);
        MainWindowFixture f;
        MainWindow w;
        Grid *g = w.findChild<Grid *>(grid);
        QVERIFY(g);
        // Has to come before SetUpGrids(), which works out the widths from the grid's width at the
        // time of the call.
        g->resize(width, g->height());
        SetUpGrids();
        QCOMPARE(Widths(g), widths);
    }

    void headerRowsAndCounts() {
        MainWindowFixture f;
        MainWindow w;
        const struct {
            Grid *grid;
            QStringList headers;
        } table[] = {
            {w.page(Page::Tasks).grid(), {"任务ID", "任务标题", "到期时间", "剩余时间", "状态"}},
            {w.page(Page::Contacts).grid(), {"记录ID", "联系人", "联系电话", "联系手机", "联系QQ"}},
            {w.page(Page::Ledger).grid(), {"记录ID", "记录时间", "项目名称", "金额(元)", "备注", "性质", "状态"}},
            {w.page(Page::Notes).grid(), {"记录ID", "时间", "记录标题"}},
            {w.page(Page::Bookmarks).grid(), {"记录ID", "网址标题", "网址"}},
            {w.page(Page::Stock).grid(1), {"记录ID", "进货时间", "分类", "名称", "编码", "数量", "进价", "实收"}},
            {w.page(Page::Stock).grid(0), {"记录ID", "进货时间", "分类", "名称", "编码", "数量", "售价", "实收"}},
            {w.page(Page::Stock).grid(2), {"记录ID", "进货时间", "分类", "名称", "编码", "数量", "进价", "售价"}},
        };
        for (const auto &row : table) {
            // Spoils the grids first, so the checks below show that the set-up cuts each list back
            // to its header row, whatever was in it.
            row.grid->setRowCount(9);
            if (row.grid == w.page(Page::Stock).grid(2)) row.grid->setColumnCount(3);   // set back to 8
        }
        SetUpGrids();
        for (const auto &row : table) {
            QCOMPARE(row.grid->rowCount(), 1);
            QCOMPARE(row.grid->columnCount(), row.headers.size());
            for (int c = 0; c < row.headers.size(); ++c) QCOMPARE(row.grid->cellText(0, c), row.headers[c]);
        }
        // The set-up also has to leave this reference pointing at the ledger page's grid.
        QCOMPARE(LedgerGridRef(), w.page(Page::Ledger).grid());
    }

    // The refresh hook records the state of two grids at the moment it is called, which fixes its
    // place in the order of the set-up.
    void taskFillComesRightAfterTheTaskHeader() {
        MainWindowFixture f;
        MainWindow w;
        QString seen;
        HooksOf(Page::Tasks).refresh = [&] {
            // The task grid is ready, the ledger grid not yet cut back.
            seen = QStringLiteral("%1/%2")
                       .arg(w.page(Page::Tasks).grid()->cellText(0, 4))
                       .arg(w.page(Page::Ledger).grid()->rowCount());
        };
        // Three rows serve as a mark. "状态/3" means the last task header was already written while
        // the ledger still had its old rows; a hook called at the end would record 1 instead.
        w.page(Page::Ledger).grid()->setRowCount(3);
        SetUpGrids();
        QCOMPARE(seen, QStringLiteral("状态/3"));
        QCOMPARE(w.page(Page::Ledger).grid()->rowCount(), 1);
    }

    void progressWindowFollowsTheProtocol() {
        MainWindowFixture f;
        MainWindow w;
        w.move(200, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!ProgressWindow());
        {
            // The constructor shows the window and the end of the block destroys it, so every
            // check on it has to stay inside the block.
            LoadProgress progress(40);
            QWidget *window = ProgressWindow();
            QVERIFY(window);
            QVERIFY(window->isVisible());
            QCOMPARE(window->parentWidget(), nullptr);
            QVERIFY(!window->isModal());
            QCOMPARE(window->windowTitle(), QString());
            QCOMPARE(window->size(), QSize(124, 15));
            // The place is counted from the main window's position, which is why the window was
            // moved and shown first.
            QCOMPARE(window->pos(), QPoint(w.x() + 150, w.y() + 300));
            auto *bar = window->findChild<QProgressBar *>(QStringLiteral("进度条1"));
            QVERIFY(bar);
            QCOMPARE(bar->geometry(), QRect(1, 1, 122, 13));
            QCOMPARE(bar->maximum(), 40);
            progress.setPosition(17);
            QCOMPARE(bar->value(), 17);
        }
        {
            // A long walk: the bar follows within one pixel of its width and ends full.
            LoadProgress progress(100000);
            auto *bar = ProgressWindow()->findChild<QProgressBar *>();
            for (int i = 1; i <= 50000; ++i) progress.setPosition(i);
            // The bar may lag behind by one pixel's worth of positions. At a width of 122 that is
            // 100000 / 122 = 819, plus 1 for the division.
            QVERIFY(50000 - bar->value() <= 100000 / bar->width() + 1);
            QVERIFY(bar->value() <= 50000);
            for (int i = 50001; i <= 100000; ++i) progress.setPosition(i);
            // Skipped steps are allowed on the way, but the last position has to be shown exactly.
            QCOMPARE(bar->value(), 100000);
        }
        QVERIFY(!ProgressWindow());   // destroyed at once after the walk
        {
            LoadProgress empty(0);   // an empty file: maximum 0, no position
            QCOMPARE(ProgressWindow()->findChild<QProgressBar *>()->maximum(), 0);
        }
        QVERIFY(!ProgressWindow());
    }

    void stockFillsHideTheirGridDuringTheWalk() {
        MainWindowFixture f;
        MainWindow w;
        // Brings the stock page to the front. isVisible() is false for a child of a hidden page,
        // so otherwise the checks below would say nothing about the grid itself.
        w.高级选择夹1->setCurrentIndex(5);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        {
            // Given a grid, LoadProgress hides it for as long as the object lives and shows it
            // again when destroyed.
            LoadProgress progress(3, w.page(Page::Stock).grid(0));
            QVERIFY(ProgressWindow());
            QVERIFY(!w.page(Page::Stock).grid(0)->isVisible());
            w.page(Page::Stock).grid(0)->appendRow();
            progress.setPosition(1);
        }
        QVERIFY(!ProgressWindow());
        QVERIFY(w.page(Page::Stock).grid(0)->isVisible());
        // The header row plus the row appended while the grid was hidden.
        QCOMPARE(w.page(Page::Stock).grid(0)->rowCount(), 2);
        // A grid its page keeps out of sight is shown again with its page; one hidden on purpose stays hidden.
        w.page(Page::Stock).grid(1)->hide();
        { LoadProgress progress(0, w.page(Page::Stock).grid(1)); }
        // isHidden() tells whether the grid itself was hidden, whatever its page does, so it can
        // tell these two cases apart where isVisible() could not.
        QVERIFY(w.page(Page::Stock).grid(1)->isHidden());
        { LoadProgress progress(0, w.page(Page::Stock).grid(2)); }
        QVERIFY(!w.page(Page::Stock).grid(2)->isHidden());
    }
};

QTEST_MAIN(TestGridSetUp)
#include "tst_grid_setup.moc"
