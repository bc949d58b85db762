// The ledger's windows on a ledger of 100,000 entries of one category, driven as a user drives
// them on the real MainWindow (offscreen), each user action committed to disk as the event loop
// does before it next waits:
// - one add from LedgerAddWindow: the boxes typed, "确定" clicked, then the commit. Bar: 10 ms.
// - settling every entry of the category through SettlementWindow's "确认结算" (the entries
//   marked, the list refilled, the message), then the commit. Bar: 1 s.
// - the resident memory (VmRSS) of a fresh process that opened the store from disk and listed
//   the 100,000 entries in the main window. Bar: 200 MB.
// The desktop double answers every message at once and its success pause does not sleep.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "BenchSupport.h"
#include "app/Categories.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "ledger/LedgerAddWindow.h"
#include "ledger/LedgerHooks.h"
#include "ledger/LedgerState.h"
#include "ledger/SettlementWindow.h"
#include "program/RecordFiles.h"
#include "ui/DateBox.h"
#include "ui/Grid.h"

using namespace lhj;
using namespace lhj::bench;

namespace {

constexpr int kEntries = 100000;
constexpr int kAdds = 21;
constexpr int kSettleRuns = 3;
constexpr double kAddBarMs = 10, kSettleBarMs = 1000, kMemoryBarMb = 200;
const QString kCategory = QStringLiteral("基本账务");
const char *const kMemoryChild = "--list-and-report-memory";

double TimeMs(const std::function<void()> &work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return Ms(clock);
}

// The times of a user action repeated: the click, and the click with the commit that the event
// loop makes before it next waits.
struct ActionTimes {
    std::vector<double> click, total;
    void ClickAndCommit(QPushButton *button, RecordStore &store) {
        QElapsedTimer clock;
        clock.start();
        button->click();
        click.push_back(Ms(clock));
        store.CommitAll();
        total.push_back(Ms(clock));
    }
    double median() const { return Median(total); }
    double best() const { return *std::min_element(total.begin(), total.end()); }
    double commit() const { return Median(total) - Median(click); }
};

// Key presses carrying the characters, as typing them does (Chinese included).
void TypeInto(QWidget *widget, const QString &text) {
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->lineEdit()) widget = combo->lineEdit();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Runs `open` (which runs a modal window of type W) and `act` on that window once it is up.
// False when no such window came within 5 s (it is closed then).
template <class W>
bool OnModal(const std::function<void()> &open, const std::function<void(W *)> &act) {
    bool acted = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget()); w && w->isVisible()) {
            poll.stop();
            acted = true;
            act(w);
        } else if (waited.elapsed() > 5000) {
            poll.stop();
            if (QWidget *other = QApplication::activeModalWidget()) other->close();
        }
    });
    poll.start();
    open();
    return acted;
}

struct Listed {
    Program program;
    MainWindow *window = nullptr;
    explicit Listed(const QString &folder) : program(folder, ProgramRecordFiles()) {
        SetProgram(&program);
        program.store.OpenRecordStore();
        InstallCategoryHooks();
        InstallLedgerHooks();
        // Building the main window lists the ledger's first category with the saved filter.
        window = new MainWindow;
        window->show();
        QApplication::processEvents();
        window->page(Page::Ledger).grid()->view()->viewport()->repaint();
    }
    ~Listed() {
        delete window;
        program.store.CommitAll();
        SetProgram(nullptr);
    }
    Grid &grid() { return *window->page(Page::Ledger).grid(); }
};

// The child process: the memory of the program's parts with the ledger listed.
int ReportMemory(const QString &folder) {
    BenchDesktop desktop;
    SetDesktop(&desktop);
    const double before = ProcStatusMb("VmRSS");
    Listed listed(folder);
    std::printf("%d %.1f %.1f %.1f\n", listed.grid().rowCount(), before, ProcStatusMb("VmRSS"), ProcStatusMb("VmHWM"));
    return 0;
}

bool MeasureMemory(const QString &folder) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kMemoryChild), folder});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        std::printf("memory with %d entries listed: [FAILED: the measuring process did not finish]\n", kEntries);
        return false;
    }
    const QStringList f = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
    const int rows = f.size() == 4 ? ToInteger(f[0]) : 0;
    const double before = TextToNumber(f.value(1)), rss = TextToNumber(f.value(2)), peak = TextToNumber(f.value(3));
    std::printf("memory with %d entries listed in the main window (fresh process, store opened from disk): "
                "VmRSS %.1f MB, peak VmHWM %.1f MB, of which %.1f MB before the store was opened (bar %.0f MB)%s\n",
                kEntries, rss, peak, before, kMemoryBarMb, rows == kEntries + 3 ? "" : " [WRONG ROW COUNT]");
    return rows == kEntries + 3 && rss < kMemoryBarMb;
}

bool MeasureAdd(Listed &listed, BenchDesktop &desktop) {
    RecordStore &store = listed.program.store;
    desktop.messages.clear();
    ActionTimes add;
    const bool opened = OnModal<LedgerAddWindow>(OpenLedgerAddWindow, [&](LedgerAddWindow *w) {
        w->日期框1->setValue(MakeDateTime(DayFromDate(2009, 6, 15), 0));
        w->性质框->setCurrentIndex(1);
        TypeInto(w->项目框, QStringLiteral("午饭"));
        TypeInto(w->金额框, QStringLiteral("23.5"));
        TypeInto(w->备注框, QStringLiteral("同事聚餐"));
        for (int i = 0; i < kAdds; ++i) add.ClickAndCommit(w->按钮1, store);
        w->close();
    });
    store.SelectRecordFile(LedgerEntry::Alias);
    const bool right = opened && desktop.messages.isEmpty() && store.RecordCount() == kEntries + kAdds;
    // For comparison: the page totals summed again over every listed row (an add sums only its
    // own row when the totals are those of the rows above it).
    const double totals = TimeMs(RecalcLedgerTotals);
    std::printf("one add from LedgerAddWindow (确定) on %d entries, committed: median %.2f ms, best %.2f ms"
                " (bar %.0f ms); the click %.2f ms (summing the page totals over the whole list would take %.2f ms);"
                " the commit %.2f ms%s\n",
                kEntries, add.median(), add.best(), kAddBarMs, Median(add.click), totals, add.commit(),
                right ? "" : " [ENTRIES NOT ADDED AS EXPECTED]");
    return right && add.median() < kAddBarMs;
}

// Every entry back to "正常", committed (between the settlement runs, not measured).
void UnsettleAll(RecordStore &store) {
    FieldValues normal(LedgerEntry::FieldCount, Omitted);
    normal[LedgerEntry::StateIndex] = Value(EntryState::Normal);
    store.SelectRecordFile(LedgerEntry::Alias);
    for (store.GoFirstRecord(); !store.IsPastLastRecord(); store.SkipRecords(1)) store.ModifyRecord(normal);
    store.CommitAll();
}

int CountSettled(RecordStore &store) {
    int settled = 0;
    store.SelectRecordFile(LedgerEntry::Alias);
    for (store.GoFirstRecord(); !store.IsPastLastRecord(); store.SkipRecords(1))
        settled += store.ReadField(LedgerEntry::State).toText() == EntryState::Settled;
    return settled;
}

bool MeasureSettlement(Listed &listed, BenchDesktop &desktop) {
    RecordStore &store = listed.program.store;
    ActionTimes settle;
    bool right = true;
    for (int run = 0; run < kSettleRuns; ++run) {
        UnsettleAll(store);
        desktop.messages.clear();
        const bool opened = OnModal<SettlementWindow>(OpenSettlementWindow, [&](SettlementWindow *w) {
            w->日期框1->setValue(MakeDateTime(DayFromDate(2009, 1, 1), 0));
            w->日期框2->setValue(MakeDateTime(DayFromDate(2009, 12, 31), 0));
            settle.ClickAndCommit(w->按钮1, store);   // settles, refills the list, says so and closes the window
        });
        right = right && opened && desktop.messages == QStringList{QStringLiteral("结算完毕")};
    }
    right = right && CountSettled(store) == kEntries;
    UnsettleAll(store);
    // Where the time goes: the list refill that the click ends with, on its own.
    const double refill = TimeMs(RefreshLedgerGrid);
    std::printf("settling every entry of a category of %d entries (确认结算), committed: median %.1f ms, best %.1f ms"
                " (bar %.0f ms); the click %.1f ms (of it the list refill about %.1f ms), the commit %.1f ms%s\n",
                kEntries, settle.median(), settle.best(), kSettleBarMs, Median(settle.click), refill, settle.commit(),
                right ? "" : " [NOT ALL ENTRIES SETTLED]");
    return right && settle.median() < kSettleBarMs;
}

}   // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kMemoryChild) == 0) return ReportMemory(QString::fromLocal8Bit(argv[2]));

    BenchDesktop desktop;
    SetDesktop(&desktop);
    QTemporaryDir folder;
    {
        Program program(folder.path(), ProgramRecordFiles());
        SetProgram(&program);
        program.store.OpenRecordStore();
        FillLedger(program.store, kEntries, kCategory);
        SetProgram(nullptr);
    }   // the store and its lock are gone: the measuring process may open the folder
    bool ok = MeasureMemory(folder.path());

    {
        Listed listed(folder.path());
        if (listed.grid().rowCount() != kEntries + 3) {
            std::printf("ledger windows: [FAILED: %d rows listed, expected %d]\n", listed.grid().rowCount(),
                        kEntries + 3);
            return 1;
        }
        // The settlement first, on exactly the 100,000 entries; every entry is normal again after it.
        ok = MeasureSettlement(listed, desktop) && ok;
        ok = MeasureAdd(listed, desktop) && ok;
    }
    SetDesktop(nullptr);
    return ok ? 0 : 1;
}
