// A ledger of 1,000,000 entries, where a shop with years of sales ends up. The bench builds the
// file, then measures in a fresh process, as a start of the program does it (offscreen, no panel
// address): opening the store from disk, then the main window built and shown with the ledger
// listed and painted; then refills of the list (RefreshLedgerGrid with the view brought up to
// date and painted), and the resident memory (VmRSS) with the entries listed.
// Bars: opening plus the listed ledger under 600 ms, a refill under 150 ms, at most 250 MB.
// `bench_million FOLDER` keeps the program folder there and builds the file only when the folder
// has none yet, so that builds of the program can be compared on the same file.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "app/BasicSettings.h"
#include "app/Categories.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "ledger/LedgerHooks.h"
#include "program/RecordFiles.h"
#include "ui/Grid.h"

using namespace lhj;
using namespace lhj::bench;

namespace {

constexpr int kEntries = 1000000;
constexpr int kRefills = 5;
constexpr double kListedBarMs = 600, kRefillBarMs = 150, kMemoryBarMb = 250;
const QString kCategory = QStringLiteral("基本账务");
const char *const kChild = "--open-list-and-report";

// The fresh process: prints "rows open listed refill-median refill-best rss-before rss-opened rss peak".
int OpenListAndReport(int argc, char **argv, const QString &folder) {
    PrepareWebPagesWhenShown(folder);   // as the program starts (no panel address: nothing)
    QApplication app(argc, argv);
    BenchDesktop desktop;
    SetDesktop(&desktop);
    const double before = ProcStatusMb("VmRSS");
    Program program(folder, ProgramRecordFiles());
    SetProgram(&program);
    InstallCategoryHooks();
    InstallLedgerHooks();

    QElapsedTimer clock;
    clock.start();
    program.store.OpenRecordStore();
    const double open = Ms(clock);
    const double opened = ProcStatusMb("VmRSS");
    // Building the main window lists the ledger's first category with the saved filter.
    auto *window = new MainWindow;
    window->show();
    QApplication::processEvents();
    Grid &grid = *window->page(Page::Ledger).grid();
    grid.view()->viewport()->repaint();
    const double listed = Ms(clock);
    const double rss = ProcStatusMb("VmRSS");

    std::vector<double> refills;
    for (int run = 0; run < kRefills; ++run) {
        clock.restart();
        RefreshLedgerGrid();
        grid.view()->viewport()->repaint();
        refills.push_back(Ms(clock));
    }
    std::printf("%d %.1f %.1f %.1f %.1f %.1f %.1f %.1f %.1f\n", grid.rowCount(), open, listed, Median(refills),
                *std::min_element(refills.begin(), refills.end()), before, opened, rss, ProcStatusMb("VmHWM"));
    delete window;
    SetProgram(nullptr);
    SetDesktop(nullptr);
    return 0;
}

}   // namespace

int main(int argc, char **argv) {
    if (argc == 3 && qstrcmp(argv[1], kChild) == 0)
        return OpenListAndReport(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc == 2 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    if (!QFileInfo::exists(folder + QStringLiteral("/data"))) {
        QDir().mkpath(folder);
        QElapsedTimer clock;
        clock.start();
        Program program(folder, ProgramRecordFiles());
        SetProgram(&program);
        program.store.OpenRecordStore();
        FillLedger(program.store, kEntries, kCategory);
        SetProgram(nullptr);
        std::printf("ledger of %d entries written in %.0f ms\n", kEntries, Ms(clock));
    }   // the store and its lock are gone: the measuring process may open the folder

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChild), folder});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        std::printf("a million entries: [FAILED: the measuring process did not finish]\n");
        return 1;
    }
    const QStringList f = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (f.size() != 9) {
        std::printf("a million entries: [FAILED: the measuring process printed no figures]\n");
        return 1;
    }
    const bool rowsRight = ToInteger(f[0]) == kEntries + 3;
    const double open = TextToNumber(f[1]), listed = TextToNumber(f[2]), refill = TextToNumber(f[3]),
                 refillBest = TextToNumber(f[4]), before = TextToNumber(f[5]), opened = TextToNumber(f[6]),
                 rss = TextToNumber(f[7]), peak = TextToNumber(f[8]);
    std::printf("%d entries, fresh process: store opened in %.1f ms; opened and the ledger listed in the shown main"
                " window %.1f ms (bar %.0f ms)%s\n",
                kEntries, open, listed, kListedBarMs, rowsRight ? "" : " [WRONG ROW COUNT]");
    std::printf("%d entries: a refill of the list, painted: median %.1f ms, best %.1f ms (bar %.0f ms)\n", kEntries,
                refill, refillBest, kRefillBarMs);
    std::printf("%d entries listed: VmRSS %.1f MB (bar %.0f MB), peak VmHWM %.1f MB; %.1f MB before the store was"
                " opened, %.1f MB with the store open\n",
                kEntries, rss, kMemoryBarMb, peak, before, opened);
    return rowsRight && listed < kListedBarMs && refill < kRefillBarMs && rss <= kMemoryBarMb ? 0 : 1;
}
