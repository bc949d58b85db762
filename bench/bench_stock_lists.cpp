// Listing the three lists of the stock page on the real MainWindow (offscreen): RefreshSalesList
// and RefreshPurchaseList each over 进销 of 100,000 movements of their kind, RefreshStockList over
// 库存 of 100,000 items, every record listed; each run reads the filter file, walks the file and
// writes every row (and the totals). A sales list with a 名称 filter that one movement in twenty
// passes shows the walk's own share. Bar: each full list under 100 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "StockBenchData.h"
#include "stock/ViewFilterFile.h"
#include "text/IniFile.h"

using namespace lhj;
using namespace lhj::bench;

namespace {

constexpr int kRecords = 100000;
constexpr int kRuns = 5;

// The median time of the refresh; false when the grid does not hold `rows` rows after it.
bool Time(const std::function<void()> &refresh, const Grid &grid, int rows, double &ms) {
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        refresh();
        runs.push_back(clock.nsecsElapsed() / 1e6);
        QApplication::processEvents();
    }
    ms = Median(runs);
    if (grid.rowCount() == rows) return true;
    std::fprintf(stderr, "bench_stock_lists: %d rows listed, expected %d\n", grid.rowCount(), rows);
    return false;
}

}   // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    StockBenchProgram bench;
    RecordStore &store = bench.store();
    FillItems(store, kRecords);
    bench.showMainWindow();
    auto grid = [&](StockList list) -> const Grid & { return bench.grid(list); };

    double sales = 0, purchases = 0, stock = 0, filtered = 0;
    bool ok = true;
    FillMovements(store, MovementKind::Sale, kRecords);
    ok &= Time(RefreshSalesList, grid(StockList::Sales), kRecords + 3, sales);
    const QString salesFilter = ViewFilterPathOf(StockList::Sales);
    WriteIniItem(salesFilter, ViewFilterFile::Section, ViewFilterFile::NameKey, MovementGoodsName(7));
    ok &= Time(RefreshSalesList, grid(StockList::Sales), kRecords / 20 + 3, filtered);
    FillMovements(store, MovementKind::Purchase, kRecords);
    ok &= Time(RefreshPurchaseList, grid(StockList::Purchases), kRecords + 3, purchases);
    ok &= Time(RefreshStockList, grid(StockList::Stock), kRecords + 1, stock);
    if (!ok) return 1;

    std::printf("stock page lists of %d records, every one listed (bar 100 ms each): sales %.1f ms, purchases %.1f ms, "
                "stock %.1f ms; sales with a 名称 filter passing 1 in 20: %.1f ms\n",
                kRecords, sales, purchases, stock, filtered);
    return sales < 100.0 && purchases < 100.0 && stock < 100.0 ? 0 : 1;
}
