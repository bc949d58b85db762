// Opening the movement details of one stock item on the real MainWindow (offscreen), 进销 holding
// 100,000 movements: the window built from the stock list's current row, the saved filter read and
// the whole file walked, the item's rows written with the blank row and the totals row (quantities,
// amounts and profit). Twice: an item with every twentieth sale of the file (5,000 rows), and an
// item with every purchase of the file (100,000 rows). Bar: each opening under 100 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

#include "StockBenchData.h"
#include "stock/MovementDetailWindow.h"
#include "ui/TabControl.h"

using namespace lhj;
using namespace lhj::bench;

namespace {

constexpr int kRecords = 100000;
constexpr int kRuns = 5;

// The median time of opening the details of the stock list's current row; false when the grid
// does not hold `rows` rows (header, listed rows, blank row, totals row).
bool TimeOpening(int rows, double &ms) {
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        MovementDetailWindow window(nullptr);
        runs.push_back(clock.nsecsElapsed() / 1e6);
        if (window.明细表格->rowCount() != rows) {
            std::fprintf(stderr, "bench_stock_details: %d rows listed, expected %d\n", window.明细表格->rowCount(),
                         rows);
            return false;
        }
        QApplication::processEvents();
    }
    ms = Median(runs);
    return true;
}

}   // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    StockBenchProgram bench;
    RecordStore &store = bench.store();
    FillItems(store, 20);   // 商品0 to 商品19
    bench.showMainWindow();
    bench.window->page(Page::Stock).tabs->setCurrentIndex(int(StockList::Stock));
    RefreshStockList();
    Grid &stock = *bench.window->page(Page::Stock).grid(size_t(StockList::Stock));
    stock.setCursorCell(8, 0);   // 商品7

    double some = 0, every = 0;
    bool ok = true;
    FillMovements(store, MovementKind::Sale, kRecords);
    ok &= TimeOpening(kRecords / 20 + 3, some);
    FillMovements(store, MovementKind::Purchase, kRecords, [](int) { return MovementGoodsName(7); });
    ok &= TimeOpening(kRecords + 3, every);
    if (!ok) return 1;

    std::printf("movement details over %d movements, with totals and profit (bar 100 ms each): an item of every "
                "twentieth sale (%d rows) %.1f ms; an item of every purchase (%d rows) %.1f ms\n",
                kRecords, kRecords / 20, some, kRecords, every);
    return some < 100.0 && every < 100.0 ? 0 : 1;
}
