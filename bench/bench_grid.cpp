// Filling a list of 100,000 ledger rows of 7 columns: the program's grid against a
// QTableWidget filled with the same texts, both shown on the offscreen platform. The grid's time
// includes handing the rows to its view (the batch a fill ends with); painting is not counted on
// either side. Each figure is the best of five runs, the four fills taken in turn, so that a
// busy machine slows both sides alike.
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "text/Conversions.h"
#include "ui/Grid.h"

using namespace lhj;

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 7;
constexpr int kRuns = 5;

std::vector<QStringList> LedgerTexts() {
    std::vector<QStringList> rows;
    rows.reserve(kRows);
    for (int r = 1; r <= kRows; ++r) {
        rows.push_back({ToText(r), QStringLiteral("2009年3月5日8时5分0秒"), QStringLiteral("餐饮费用"),
                        ToText(r * 0.25 + 12.5), QStringLiteral("备注") + ToText(r % 97), QStringLiteral("出账"),
                        QStringLiteral("正常")});
    }
    return rows;
}

const QStringList kHeader{"记录ID", "记录时间", "项目名称", "金额(元)", "备注", "性质", "状态"};

double FillGrid(const std::vector<QStringList> &texts, bool wholeRows) {
    Grid grid;
    grid.resize(800, 500);
    grid.setColumnCount(kColumns);
    grid.setRowCount(1);
    grid.show();
    QApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    grid.setRowCount(1);
    grid.setRowTexts(0, kHeader);
    for (int r = 0; r < kRows; ++r) {
        grid.appendRow();
        const int row = grid.rowCount() - 1;
        if (wholeRows) {
            grid.setRowTexts(row, texts[size_t(r)]);
        } else {
            for (int c = 0; c < kColumns; ++c) grid.setCellText(row, c, texts[size_t(r)].at(c));
        }
    }
    grid.setCursorCell(grid.rowCount() - 1, 0);
    grid.view();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (grid.view()->model()->rowCount() != kRows)
        std::fprintf(stderr, "grid shows %d rows\n", grid.view()->model()->rowCount());
    return ms;
}

double FillTableWidget(const std::vector<QStringList> &texts, bool rowCountFirst) {
    QTableWidget table;
    table.resize(800, 500);
    table.setColumnCount(kColumns);
    table.setHorizontalHeaderLabels(kHeader);
    table.show();
    QApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    if (rowCountFirst) table.setRowCount(kRows);
    for (int r = 0; r < kRows; ++r) {
        if (!rowCountFirst) table.insertRow(r);
        for (int c = 0; c < kColumns; ++c) table.setItem(r, c, new QTableWidgetItem(texts[size_t(r)].at(c)));
    }
    table.setCurrentCell(kRows - 1, 0);
    return double(clock.nsecsElapsed()) / 1e6;
}

}   // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<QStringList> texts = LedgerTexts();

    double gridCells = 1e300, gridRows = 1e300, widgetAppend = 1e300, widgetSized = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        gridCells = std::min(gridCells, FillGrid(texts, false));
        gridRows = std::min(gridRows, FillGrid(texts, true));
        widgetAppend = std::min(widgetAppend, FillTableWidget(texts, false));
        widgetSized = std::min(widgetSized, FillTableWidget(texts, true));
    }

    std::printf("grid fill, 100000 rows x 7 columns\n");
    std::printf("  Grid appendRow + setCellText:        %9.1f ms\n", gridCells);
    std::printf("  Grid appendRow + setRowTexts:        %9.1f ms\n", gridRows);
    std::printf("  QTableWidget insertRow + setItem:    %9.1f ms\n", widgetAppend);
    std::printf("  QTableWidget setRowCount + setItem:  %9.1f ms\n", widgetSized);
    // The program's fills append a row, then write its cells: the like-for-like QTableWidget fill
    // inserts a row, then sets its items.
    std::printf("  ratio, same pattern (insertRow + setItem / appendRow + setCellText): %.1fx\n",
                widgetAppend / gridCells);
    std::printf("  ratio, QTableWidget sized first (setRowCount + setItem / appendRow + setCellText): %.1fx\n",
                widgetSized / gridCells);
    std::printf("  bar: Grid under 100 ms and at least 20x faster (same pattern)\n");
    const bool ok = gridCells < 100.0 && widgetAppend / gridCells >= 20.0;
    std::printf("  %s\n", ok ? "within the bar" : "OUTSIDE THE BAR");
    return ok ? 0 : 1;
}
