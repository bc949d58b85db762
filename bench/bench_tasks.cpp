// The task list over 100,000 tasks on the real MainWindow (offscreen): FillTaskList for each of
// the four tabs (two walks of 任务.edb, the due test on every record, the rows with their
// remaining time), and the due check that MainWindow's timer runs every second (one walk, no
// refill). Bars: a page fill under 150 ms, the timer's check under 5 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "app/Hooks.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "program/RecordFiles.h"
#include "tasks/TaskHooks.h"
#include "tasks/TaskList.h"
#include "tasks/TaskRecords.h"
#include "text/Conversions.h"
#include "text/DateTime.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"

using namespace lhj;

namespace {

constexpr int kTasks = 100000;
constexpr int kRuns = 5;
constexpr int kTicks = 21;

// Tasks due from about 230 days before `now` to 230 days after it, none within an hour of it (so
// that no reminder opens while the bench runs); every third one finished.
void FillTasks(RecordStore &store, DateTime now) {
    store.SelectRecordFile(TaskRecord::Alias);
    for (int i = 0; i < kTasks; ++i) {
        const int offset = (i - kTasks / 2) * 397;
        const int seconds = offset + (offset >= 0 ? 3600 : -3600);
        const DateTime due = AddToDateTime(now, TimeUnit::Second, seconds);
        store.AddRecord({Value(AddToDateTime(due, TimeUnit::Day, -1)), Value(due),
                         Value(QStringLiteral("任务") + ToText(i % 500)),
                         Value(QStringLiteral("内容") + ToText(i % 97)),
                         Value(i % 3 == 0 ? TaskState::Finished : TaskState::Unfinished)});
    }
    store.CommitAll();
}

}   // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    bench::BenchDesktop desktop;
    SetDesktop(&desktop);
    bench::BenchProgram bench;
    Program &program = bench.program;
    FillTasks(program.store, CurrentDateTime());

    InstallTaskHooks();
    MainWindow window;
    window.时钟1->stop();   // the bench ticks it itself
    window.show();
    QApplication::processEvents();
    const PageHandle &page = window.page(Page::Tasks);

    // Each tab's fill, the real clock read at every test as the fill does.
    double slowest = 0;
    std::printf("task list of %d tasks:", kTasks);
    for (int tab = 0; tab < page.tabs->count(); ++tab) {
        page.tabs->setCurrentIndex(tab);
        std::vector<double> fill;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer clock;
            clock.start();
            FillTaskList();
            fill.push_back(clock.nsecsElapsed() / 1e6);
        }
        const double ms = bench::Median(fill);
        slowest = std::max(slowest, ms);
        std::printf(" tab %d %.1f ms (%d rows);", tab, ms, page.grid()->rowCount() - 1);
    }

    // The timer's check, each tick one second later than the last, so that every tick walks.
    const DateTime start = CurrentDateTime();
    std::vector<double> check;
    for (int tick = 1; tick <= kTicks; ++tick) {
        SetClockForTests(AddToDateTime(start, TimeUnit::Second, tick));
        QElapsedTimer clock;
        clock.start();
        CallHook(Hooks().OnMainWindowTimer);
        check.push_back(clock.nsecsElapsed() / 1e6);
    }
    ClearClockForTests();
    const double checkMs = bench::Median(check);
    std::printf(" slowest page fill %.1f ms (bar 150 ms); timer's due check %.2f ms (bar 5 ms)\n", slowest, checkMs);
    SetDesktop(nullptr);
    return slowest < 150.0 && checkMs < 5.0 ? 0 : 1;
}
