// Listing a ledger of 100,000 entries on the real MainWindow (offscreen): RefreshLedgerGrid walks
// 账务.edb with the saved filter and writes every row, the blank row and the totals row; the
// second figure adds handing the rows to the view and one paint. A QTableWidget filled with the
// same texts is the peer. Bar: under 100 ms for the fill. The progress bar's share is measured
// on its own (100,000 positions), since the fill sets it at every record it visits.
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "app/Categories.h"
#include "app/LoadProgressWindow.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "ledger/LedgerHooks.h"
#include "ledger/LedgerList.h"
#include "program/RecordFiles.h"
#include "text/Conversions.h"
#include "text/DateTime.h"
#include "ui/Grid.h"

using namespace lhj;

namespace {

constexpr int kEntries = 100000;
constexpr int kRuns = 5;

void FillLedgerFile(RecordStore &store) {
    store.SelectRecordFile(LedgerEntry::Alias);
    const int64_t first = DayFromDate(2009, 1, 1);
    for (int i = 0; i < kEntries; ++i) {
        const bool in = i % 3 == 0;
        store.AddRecord({Value(QStringLiteral("基本账务")), Value(MakeDateTime(first + i % 365, 0)),
                         Value(QStringLiteral("餐饮费用")), Value(in ? EntryNature::In : EntryNature::Out),
                         Value(i * 0.25 + 12.5), Value(QStringLiteral("备注") + ToText(i % 97)),
                         Value(EntryState::Normal)});
    }
    store.CommitAll();
}

double FillTableWidget(const Grid &grid) {
    QTableWidget table;
    table.resize(800, 500);
    table.setColumnCount(grid.columnCount());
    table.show();
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    table.setRowCount(grid.rowCount());
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c) table.setItem(r, c, new QTableWidgetItem(grid.cellText(r, c)));
    QApplication::processEvents();
    table.viewport()->repaint();
    return clock.nsecsElapsed() / 1e6;
}

}   // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    bench::BenchProgram bench;
    Program &program = bench.program;
    FillLedgerFile(program.store);

    InstallLedgerHooks();
    InstallCategoryHooks();
    MainWindow window;
    window.show();
    QApplication::processEvents();
    Grid &grid = *window.page(Page::Ledger).grid();

    std::vector<double> fill, shown;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        RefreshLedgerGrid();
        fill.push_back(clock.nsecsElapsed() / 1e6);
        QApplication::processEvents();
        grid.view()->viewport()->repaint();
        shown.push_back(clock.nsecsElapsed() / 1e6);
    }
    if (grid.rowCount() != kEntries + 3) {
        std::fprintf(stderr, "bench_ledger_list: %d rows listed, expected %d\n", grid.rowCount(), kEntries + 3);
        return 1;
    }
    const double peer = FillTableWidget(grid);
    // The share of the load-progress bar: its position is set at every record visited.
    std::vector<double> bar;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        {
            LoadProgress progress(kEntries);
            for (int i = 1; i <= kEntries; ++i) progress.setPosition(i);
        }
        bar.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double fillMs = bench::Median(fill), shownMs = bench::Median(shown);
    std::printf(
        "ledger list of %d entries (FillLedgerGrid from 账务.edb): %.1f ms fill, %.1f ms with view and paint"
        " (bar 100 ms); of the fill, the progress bar alone %.1f ms; QTableWidget of the same rows %.1f ms: %.1fx\n",
        kEntries, fillMs, shownMs, bench::Median(bar), peer, peer / shownMs);
    return fillMs < 100.0 ? 0 : 1;
}
