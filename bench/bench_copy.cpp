// The copy engine and the backup and restore built on it:
// - a 200 MB folder tree (40 files of 5 MB in two folders) copied silently by the copy engine,
//   each file synced to disk before it is renamed into place, against `cp -r` of the same tree
//   followed by `sync`, side by side in one run, in turn (the ratio of the best run of each).
//   Bar: at least 0.8x the throughput of cp.
// - a backup and a restore through SettingsWindow ("备份", "还原") of a data folder holding
//   100,000 ledger entries and 100,000 movements, end to end: the checks, the store closed, the
//   copy, the store reopened, the setting written. Bar: 2 s each (median of 3).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

#include "BenchSupport.h"
#include "app/Program.h"
#include "maintenance/CopyEngine.h"
#include "maintenance/SettingsWindow.h"
#include "program/RecordFiles.h"
#include "stock/StockRecords.h"

using namespace lhj;
using namespace lhj::bench;

namespace {

constexpr int kFolders = 2, kFilesPerFolder = 20;
constexpr qint64 kFileBytes = 5 * 1000 * 1000;   // 40 files: 200 MB
constexpr int kRuns = 5;
constexpr double kThroughputBar = 0.8, kBackupBarMs = 2000, kRestoreBarMs = 2000;
constexpr int kEntries = 100000, kMovements = 100000;

double TimeMs(const std::function<void()> &work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Bytes that no file system can make smaller.
void WriteNoise(const QString &path, qint64 size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = seed * 2654435761u + 1;
    for (qint64 i = 0; i + 4 <= size; i += 4) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        std::memcpy(bytes.data() + i, &x, 4);
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

qint64 TreeBytes(const QString &folder) {
    qint64 bytes = 0;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        bytes += info.isDir() ? TreeBytes(info.filePath()) : info.size();
    return bytes;
}

bool RunTool(const QString &program, const QStringList &arguments) {
    return QProcess::execute(program, arguments) == 0;
}

bool MeasureCopy() {
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("data"));
    for (int f = 0; f < kFolders; ++f) {
        const QString folder = f == 0 ? source : source + QStringLiteral("/sub") + QString::number(f);
        QDir().mkpath(folder);
        for (int i = 0; i < kFilesPerFolder; ++i)
            WriteNoise(folder + QStringLiteral("/file") + QString::number(i) + QStringLiteral(".edb"), kFileBytes,
                       quint32(f * 100 + i));
    }
    RunTool(QStringLiteral("sync"), {});
    const qint64 bytes = TreeBytes(source);
    std::vector<double> ours, cp;
    bool right = true;
    for (int run = 0; run < kRuns; ++run) {
        const QString ourTarget = work.filePath(QStringLiteral("ours"));
        const QString cpTarget = work.filePath(QStringLiteral("cp"));
        cp.push_back(TimeMs([&] {
            right = RunTool(QStringLiteral("cp"), {QStringLiteral("-r"), source, cpTarget}) && right;
            RunTool(QStringLiteral("sync"), {});
        }));
        ours.push_back(TimeMs([&] { right = CopyFolderSilently(source, ourTarget) && right; }));
        right = right && TreeBytes(ourTarget) == bytes && TreeBytes(cpTarget) == bytes;
        QDir(ourTarget).removeRecursively();
        QDir(cpTarget).removeRecursively();
        RunTool(QStringLiteral("sync"), {});
    }
    const double mb = double(bytes) / 1e6;
    // The ratio of the best runs of each side, taken in turn: a busy machine slows some runs of
    // either side, rarely the best of each.
    const double bestOurs = *std::min_element(ours.begin(), ours.end());
    const double bestCp = *std::min_element(cp.begin(), cp.end());
    const double ourRate = mb / (bestOurs / 1000), cpRate = mb / (bestCp / 1000);
    const double ratio = ourRate / cpRate;
    std::printf("copying a %.0f MB folder tree (%d files in %d folders), every file synced: copy engine median "
                "%.0f ms, best %.0f ms (%.0f MB/s); cp -r + sync median %.0f ms, best %.0f ms (%.0f MB/s); "
                "throughput of the best runs %.2fx of cp (bar %.1fx)%s\n",
                mb, kFolders * kFilesPerFolder, kFolders, Median(ours), bestOurs, ourRate, Median(cp), bestCp, cpRate,
                ratio, kThroughputBar, right ? "" : " [THE COPIES DIFFER]");
    return right && ratio >= kThroughputBar;
}

void FillMovements(RecordStore &store, int count) {
    store.SelectRecordFile(StockMovement::Alias);
    const int64_t first = DayFromDate(2009, 1, 1);
    for (int i = 0; i < count; ++i) {
        const bool sale = i % 2 == 0;
        store.AddRecord({Value(sale ? MovementKind::Sale : MovementKind::Purchase),
                         Value(MakeDateTime(first + i % 365, 0)), Value(QStringLiteral("文具")),
                         Value(QStringLiteral("货品") + ToText(i % 500)), Value(QStringLiteral("B") + ToText(i % 500)),
                         Value(double(1 + i % 9)), Value(2.5), Value(4.0),
                         Value(sale ? 4.0 * (1 + i % 9) : 2.5 * (1 + i % 9))});
    }
    store.CommitAll();
}

// One click of a SettingsWindow button with the path box filled, timed to its end (the window
// closed); true when it showed `done` and left every record file open.
bool ClickSettings(QPushButton *SettingsWindow::*button, const QString &folder, const QString &done,
                   BenchDesktop &desktop, std::vector<double> &times) {
    SettingsWindow window(nullptr);
    window.show();
    window.编辑框1->setText(folder);
    desktop.messages.clear();
    times.push_back(TimeMs([&] { (window.*button)->click(); }));
    bool open = true;
    for (const RecordFileSpec &spec : Store().RecordFiles()) open = open && Store().IsOpen(spec.alias);
    return open && !window.isVisible() && desktop.messages == QStringList{done};
}

bool MeasureBackupAndRestore(BenchDesktop &desktop) {
    QTemporaryDir programFolder, backups;
    Program program(programFolder.path(), ProgramRecordFiles());
    SetProgram(&program);
    program.store.OpenRecordStore();
    FillLedger(program.store, kEntries, QStringLiteral("基本账务"));
    FillMovements(program.store, kMovements);
    const double dataMb = double(TreeBytes(programFolder.filePath(QStringLiteral("data")))) / 1e6;

    std::vector<double> backup, restore;
    bool right = true;
    for (int run = 0; run < kRuns; ++run)
        right =
            ClickSettings(&SettingsWindow::按钮1, backups.path(), QStringLiteral("备份完毕"), desktop, backup) && right;
    for (int run = 0; run < kRuns; ++run)
        right = ClickSettings(&SettingsWindow::按钮2, backups.path(), QStringLiteral("还原成功"), desktop, restore) &&
                right;
    program.store.SelectRecordFile(LedgerEntry::Alias);
    const int entries = program.store.RecordCount();
    program.store.SelectRecordFile(StockMovement::Alias);
    right = right && entries == kEntries && program.store.RecordCount() == kMovements;
    SetProgram(nullptr);

    std::printf("backup (备份) of a data folder of %.1f MB (%d ledger entries, %d movements), end to end: median "
                "%.0f ms (bar %.0f ms); restore (还原): median %.0f ms (bar %.0f ms)%s\n",
                dataMb, kEntries, kMovements, Median(backup), kBackupBarMs, Median(restore), kRestoreBarMs,
                right ? "" : " [NOT DONE AS EXPECTED]");
    return right && Median(backup) < kBackupBarMs && Median(restore) < kRestoreBarMs;
}

}   // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    BenchDesktop desktop;
    SetDesktop(&desktop);
    bool ok = MeasureCopy();
    ok = MeasureBackupAndRestore(desktop) && ok;
    SetDesktop(nullptr);
    return ok ? 0 : 1;
}
