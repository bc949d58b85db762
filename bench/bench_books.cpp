// Listing a phone book of 100,000 contacts on the real MainWindow (offscreen): FillContactGrid
// walks 电话本.edb and writes a row for every contact of the tab; the second figure adds handing
// the rows to the view and one paint. The search over every category (ContactFindWindow's, here
// with a keyword every name holds) is measured as well. Bar: under 100 ms for the fill.
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchSupport.h"
#include "app/Categories.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "books/BookHooks.h"
#include "books/BookPages.h"
#include "books/BookRecords.h"
#include "program/RecordFiles.h"
#include "ui/Grid.h"
#include "ui/Toolbar.h"

using namespace lhj;
using bench::Median;

namespace {

constexpr int kContacts = 100000;
constexpr int kRuns = 5;

void FillPhoneBook(RecordStore &store) {
    store.SelectRecordFile(ContactRecord::Alias);
    for (int i = 0; i < kContacts; ++i) {
        const QString n = ToText(i);
        store.AddRecord({Value(QStringLiteral("常用联系")), Value(QStringLiteral("联系人") + n),
                         Value(QStringLiteral("010-") + n), Value(i % 3 ? QString() : QStringLiteral("139") + n),
                         Value(QStringLiteral("55") + n), Value(n + QStringLiteral("@example.com")),
                         Value(QStringLiteral("北京市海淀区") + n + QStringLiteral("号"))});
    }
    store.CommitAll();
}

double Milliseconds(const std::function<void()> &work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

}   // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    bench::BenchProgram bench;
    Program &program = bench.program;
    FillPhoneBook(program.store);

    InstallCategoryHooks();
    InstallBookHooks();
    MainWindow window;
    window.show();
    QApplication::processEvents();
    Grid &grid = *window.page(Page::Contacts).grid();
    // The page shown as its main toolbar button shows it, which runs the first fill (onto the
    // header row alone); the runs after it write over the rows of the last.
    double firstMs = 0;
    for (int i = 0; i < window.工具条1->itemCount(); ++i)
        if (window.工具条1->itemCaption(i) == QStringLiteral("电话本"))
            firstMs = Milliseconds([&] { window.OnMainToolbarClick(i); });
    QApplication::processEvents();

    std::vector<double> fill, shown, search;
    for (int run = 0; run < kRuns; ++run) {
        fill.push_back(Milliseconds(FillContactGrid));
        shown.push_back(fill.back() + Milliseconds([&] {
                            QApplication::processEvents();
                            grid.view()->viewport()->repaint();
                        }));
    }
    if (grid.rowCount() != kContacts + 1) {
        std::fprintf(stderr, "bench_books: %d rows listed, expected %d\n", grid.rowCount(), kContacts + 1);
        return 1;
    }
    const RecordStore &store = program.store;
    const QString keyword = QStringLiteral("联系人");
    for (int run = 0; run < kRuns; ++run)
        search.push_back(Milliseconds([&] {
            ContactBook().listMatches([&] { return store.ReadField(ContactRecord::Name).toText().contains(keyword); });
        }));
    const double fillMs = Median(fill);
    std::printf("phone book of %d contacts (FillContactGrid from 电话本.edb): %.1f ms fill, %.1f ms with view and paint"
                " (bar 100 ms), the first fill onto the header row %.1f ms; the search over every category listing"
                " all of them %.1f ms\n",
                kContacts, fillMs, Median(shown), firstMs, Median(search));
    return fillMs < 100.0 ? 0 : 1;
}
