/*
 * Resets MainWindow's lists to a header row and sizes their columns in proportion to the grid
 * width. The task list is handled first and refilled through its hook; the other seven are
 * described as GridLayout entries and run through SetUpGrid. Those seven are left with headers
 * only, so their rows must be filled elsewhere afterwards.
 */
#include "app/GridSetUp.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Hooks.h"
#include "app/MainWindow.h"
#include "ui/Grid.h"

namespace lhj {

namespace {

// One list's set-up as data. The grid is borrowed and must not be null; fractions and headers need
// one entry per column each.
struct GridLayout {
    Grid *grid;
    int offset;                      // subtracted from the grid's width to give the base
    bool setColumnCount;             // the stock grids get their column count here
    std::vector<double> fractions;   // one per column
    QStringList headers;
};

// For a ledger grid 520 wide the base is 520 - 20 = 500, so the fraction 0.1 gives a column of 50
// and 0.2 gives 100; the seven columns together fill the 500.
void SetUpGrid(const GridLayout &layout) {
    Grid &grid = *layout.grid;
    const int base = grid.width() - layout.offset;
    grid.setRowCount(1);
    // The column count has to be set before the widths and header texts that address those
    // columns.
    if (layout.setColumnCount) grid.setColumnCount(int(layout.headers.size()));
    for (size_t c = 0; c < layout.fractions.size(); ++c)
        grid.setColumnWidth(int(c), ColumnWidthOf(base, layout.fractions[c]));
    for (int c = 0; c < layout.headers.size(); ++c) grid.setCellText(0, c, layout.headers[c]);
}

// The three stock lists share their first six headings. The parameter names count from 0, so sixth
// and seventh fill the last two of the eight columns.
QStringList StockHeaders(const QString &sixth, const QString &seventh) {
    return {QStringLiteral("记录ID"),
            QStringLiteral("进货时间"),
            QStringLiteral("分类"),
            QStringLiteral("名称"),
            QStringLiteral("编码"),
            QStringLiteral("数量"),
            sixth,
            seventh};
}

}   // namespace

int ColumnWidthOf(int base, double fraction) {
    // The product is a double truncated toward zero: 0.7 x 90 lies just below 63 and gives 62.
    const double product = double(base) * fraction;
    // A grid narrower than its offset gives a negative base: width 0 with offset 20 makes -20, and
    // the column gets 0 instead of a negative width.
    return std::max(0, int(std::trunc(product)));
}

void SetUpGrids() {
    if (!TheMainWindow()) return;
    LedgerGridRef() = PageOf(Page::Ledger).grid();

    // The task list: column 0 holds the record number unseen (width 0).
    Grid &tasks = *PageOf(Page::Tasks).grid();
    const int taskBase = tasks.width() - 10;
    tasks.setRowCount(1);
    tasks.setColumnWidth(0, 0);
    // At width 510 the base is 500: three columns of 150 and a last one of 50 use it up, with
    // nothing left for the hidden column 0.
    for (int c = 1; c <= 3; ++c) tasks.setColumnWidth(c, ColumnWidthOf(taskBase, 0.3));
    tasks.setColumnWidth(4, ColumnWidthOf(taskBase, 0.1));
    const QStringList taskHeaders = {QStringLiteral("任务ID"), QStringLiteral("任务标题"), QStringLiteral("到期时间"),
                                     QStringLiteral("剩余时间"), QStringLiteral("状态")};
    for (int c = 0; c < taskHeaders.size(); ++c) tasks.setCellText(0, c, taskHeaders[c]);
    // The tasks reference is not used after this call, since the window owning the grid may be
    // gone when it returns.
    CallHook(HooksOf(Page::Tasks).refresh);

    // A reminder window opened by the task fill may have closed MainWindow meanwhile.
    if (!TheMainWindow()) return;
    // Page handles are fetched only after the check above, so the layouts hold grids of a window
    // that is still open.
    const PageHandle &stockPage = PageOf(Page::Stock);
    const std::vector<double> stock = {0.1, 0.25, 0.1, 0.15, 0.1, 0.1, 0.1, 0.1};
    const GridLayout layouts[] = {
        {PageOf(Page::Contacts).grid(),
         20,
         false,
         {0.2, 0.2, 0.2, 0.2, 0.2},
         {QStringLiteral("记录ID"), QStringLiteral("联系人"), QStringLiteral("联系电话"), QStringLiteral("联系手机"),
          QStringLiteral("联系QQ")}},
        {PageOf(Page::Ledger).grid(),
         20,
         false,
         {0.1, 0.2, 0.2, 0.2, 0.1, 0.1, 0.1},
         {QStringLiteral("记录ID"), QStringLiteral("记录时间"), QStringLiteral("项目名称"), QStringLiteral("金额(元)"),
          QStringLiteral("备注"), QStringLiteral("性质"), QStringLiteral("状态")}},
        {PageOf(Page::Notes).grid(),
         20,
         false,
         {0.1, 0.2, 0.7},
         {QStringLiteral("记录ID"), QStringLiteral("时间"), QStringLiteral("记录标题")}},
        {PageOf(Page::Bookmarks).grid(),
         20,
         false,
         {0.2, 0.4, 0.4},
         {QStringLiteral("记录ID"), QStringLiteral("网址标题"), QStringLiteral("网址")}},
        {stockPage.grid(1), 20, true, stock, StockHeaders(QStringLiteral("进价"), QStringLiteral("实收"))},
        {stockPage.grid(0), 20, true, stock, StockHeaders(QStringLiteral("售价"), QStringLiteral("实收"))},
        {stockPage.grid(2), 20, true, stock, StockHeaders(QStringLiteral("进价"), QStringLiteral("售价"))},
    };
    for (const GridLayout &layout : layouts) SetUpGrid(layout);
}

}   // namespace lhj
