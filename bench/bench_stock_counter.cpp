// A sale at SalesCounterWindow and a purchase at StockEntryWindow on the real MainWindow
// (offscreen), with 100,000 movements of the list's kind on file and 100,000 stock items, the
// goods being the last item in file order (the name lookup walks them all). Each action is the
// click of the window's button (the item posted, the movement appended, the list refilled with
// every movement; the purchase's "操作成功" answered at once) followed by the commit the event
// loop makes before it next waits. Bar: each under 150 ms.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <vector>

#include "StockBenchData.h"
#include "app/CoreRecords.h"
#include "stock/SalesCounterWindow.h"
#include "stock/StockEntryWindow.h"

using namespace lhj;
using namespace lhj::bench;

namespace {

constexpr int kRecords = 100000;
constexpr int kRuns = 11;
constexpr double kBarMs = 150;
const QString kGoods = QStringLiteral("商品") + ToText(kRecords - 1);

double Ms(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

// The medians of the click alone and of the click with its commit, over kRuns clicks.
struct Action {
    double click = 0, total = 0;
};

Action Repeat(QPushButton *button, RecordStore &store) {
    std::vector<double> clicks, totals;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        button->click();
        clicks.push_back(Ms(clock));
        store.CommitAll();
        totals.push_back(Ms(clock));
        QApplication::processEvents();
    }
    return {Median(clicks), Median(totals)};
}

int MovementCount(RecordStore &store) {
    store.SelectRecordFile(StockMovement::Alias);
    return store.RecordCount();
}

bool Report(const char *what, const Action &action, bool right) {
    std::printf("%s with %d movements and %d items on file, committed, the list refilled: median %.1f ms (bar %.0f "
                "ms); the click %.1f ms, the commit %.1f ms%s\n",
                what, kRecords, kRecords, action.total, kBarMs, action.click, action.total - action.click,
                right ? "" : " [NOT BOOKED AS EXPECTED]");
    return right && action.total < kBarMs;
}

}   // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    StockBenchProgram bench;
    RecordStore &store = bench.store();
    store.SelectRecordFile(CategoryRecord::Alias);
    store.AddRecord({Value(QStringLiteral("饮料")), Value(BookName::Stock)});
    FillItems(store, kRecords);
    bench.showMainWindow();
    MainWindow &window = *bench.window;
    BenchDesktop &desktop = bench.desktop;

    FillMovements(store, MovementKind::Sale, kRecords);
    RefreshSalesList();
    SalesCounterWindow counter(&window);
    counter.show();
    counter.名称框->setText(kGoods);
    counter.销售价->setText(QStringLiteral("3.5"));
    counter.销售数->setText(QStringLiteral("2"));
    const Action sale = Repeat(counter.按钮1, store);
    counter.close();
    const bool sold = desktop.messages.isEmpty() && MovementCount(store) == kRecords + kRuns &&
                      bench.grid(StockList::Sales).rowCount() == kRecords + kRuns + 3;

    FillMovements(store, MovementKind::Purchase, kRecords);
    RefreshPurchaseList();
    StockEntryWindow entry(&window);
    entry.show();
    entry.组合框1->setCurrentIndex(0);
    entry.编辑框1->setText(kGoods);
    entry.编辑框2->setText(QStringLiteral("A1"));
    entry.编辑框3->setText(QStringLiteral("10"));
    entry.编辑框4->setText(QStringLiteral("2.5"));
    entry.编辑框5->setText(QStringLiteral("3.5"));
    const Action purchase = Repeat(entry.按钮1, store);
    entry.close();
    store.SelectRecordFile(StockItem::Alias);
    const bool bought = desktop.messages == QStringList(kRuns, QStringLiteral("操作成功")) &&
                        store.RecordCount() == kRecords && MovementCount(store) == kRecords + kRuns &&
                        bench.grid(StockList::Purchases).rowCount() == kRecords + kRuns + 3;

    bool ok = Report("one sale at the sales counter (确定售出)", sale, sold);
    ok &= Report("one purchase at the stock entry (确定进货) of an existing item", purchase, bought);
    return ok ? 0 : 1;
}
