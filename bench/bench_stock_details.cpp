// Opening the movement details of one stock item on the real MainWindow (offscreen), 进销 holding
// 100,000 movements: the window built from the stock list's current row, the saved filter read and
// the whole file walked, the item's rows written with the blank row and the totals row (quantities,
// amounts and profit). Two items: one with every twentieth movement (5,000 rows), and one with
// every movement of the file listed. Bar: each opening under 100 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "app/Categories.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "program/RecordFiles.h"
#include "stock/MovementDetailWindow.h"
#include "stock/StockHooks.h"
#include "stock/StockLists.h"
#include "stock/StockRecords.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"

using namespace lhj;
using namespace lhj::bench;

namespace {

constexpr int kRecords = 100000;
constexpr int kRuns = 5;

// 进销 with `kRecords` sales and purchases over the days of 2009; goods `name(i)` for record i.
// The store is opened again, so that the records are held as after a start.
template <class Name>
void FillMovements(RecordStore &store, Name name) {
    store.SelectRecordFile(StockMovement::Alias);
    store.EmptyRecordFile();
    const int64_t first = DayFromDate(2009, 1, 1);
    for (int i = 0; i < kRecords; ++i)
        store.AddRecord({Value(i % 3 ? MovementKind::Sale : MovementKind::Purchase),
                         Value(MakeDateTime(first + i % 365, (i * 37) % 86400)), Value(QStringLiteral("饮料")),
                         Value(name(i)), Value(QStringLiteral("A1")), Value(1 + i % 7), Value(2.5), Value(3.5),
                         Value((1 + i % 7) * 3.5)});
    store.CommitAll();
    store.CloseAllRecordFiles();
    store.OpenRecordStore();
}

// The median time of opening the details of the stock list's row 1; false when the grid does not
// hold `rows` rows (header, listed rows, blank row, totals row).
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
    BenchDesktop desktop;
    SetDesktop(&desktop);
    QTemporaryDir dir;
    Program program(dir.path(), ProgramRecordFiles());
    SetProgram(&program);
    RecordStore &store = program.store;
    store.OpenRecordStore();
    store.SelectRecordFile(StockItem::Alias);
    store.AddRecord({Value(MakeDateTime(DayFromDate(2009, 1, 1), 0)), Value(QStringLiteral("饮料")),
                     Value(QStringLiteral("商品7")), Value(QStringLiteral("A1")), Value(2.5), Value(3.5), Value(50),
                     Value(0), Value(0)});
    store.CommitAll();

    InstallStockHooks();
    InstallCategoryHooks();
    MainWindow window;
    window.show();
    QApplication::processEvents();
    window.page(Page::Stock).tabs->setCurrentIndex(int(StockList::Stock));
    RefreshStockList();
    window.page(Page::Stock).grid(size_t(StockList::Stock))->setCursorCell(1, 0);

    double some = 0, every = 0;
    bool ok = true;
    FillMovements(store, [](int i) { return QStringLiteral("商品") + ToText(i % 20); });
    ok &= TimeOpening(kRecords / 20 + 3, some);
    FillMovements(store, [](int) { return QStringLiteral("商品7"); });
    ok &= TimeOpening(kRecords + 3, every);
    if (!ok) return 1;

    std::printf("movement details over %d movements, with totals and profit (bar 100 ms each): one item of 20 "
                "(%d rows) %.1f ms; every movement of the item (%d rows) %.1f ms\n",
                kRecords, kRecords / 20, some, kRecords, every);
    return some < 100.0 && every < 100.0 ? 0 : 1;
}
