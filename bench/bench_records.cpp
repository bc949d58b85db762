// Record store with 100,000 ledger entries: opening the store and walking every entry with all
// seven fields read, side by side with a bare SQLite SELECT * over the same file; one add
// committed to disk, and one action adding to two files; 100,000 one-field modifies in one user
// action, then the commit. Bars: the walk within 1.5x of the bare SELECT * (best of five runs of
// each, taken in turn), one add under 10 ms.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

#include "app/RecordStore.h"
#include "program/RecordFiles.h"
#include "text/Conversions.h"

using namespace lhj;

namespace {

constexpr int kEntries = 100000;
// The same order as the values that Fill hands to AddRecord. OpenAndWalk reads each field by its
// name, so seven reads by name per entry are part of the walk's time.
const QStringList kFields = {"分类", "时间", "项目", "性质", "金额", "备注", "状态"};

double Ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// CPU time of this thread in ms: a fairer peer comparison on a busy machine than the clock.
double CpuMs() {
    // Time the thread spends asleep, for instance waiting for the disk, is not counted here, while
    // the wall clock in Ms includes it.
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void Line(const char *what, double ms) {
    std::printf("%-58s %10s ms\n", what, ToText(RoundNumber(ms, 3)).toUtf8().constData());
}

// Writes the test ledger from a fixed seed, so that runs of the bench can be compared with each
// other. The store must be open already. One commit at the end covers all entries.
void Fill(RecordStore &store) {
    const QStringList categories = {"日常", "生意", "家庭", "工程", "其他"};
    const QStringList natures = {"进账", "出账"};
    store.SelectRecordFile("账务");
    unsigned seed = 12345;
    // A linear congruential generator: the unsigned product wraps modulo 2^32, and the low eight
    // bits are dropped because they repeat with short periods. Results lie between 0 and 65535, so
    // the amounts below run from 0.00 to 655.35.
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int i = 0; i < kEntries; ++i) {
        const DateTime when = MakeDateTime(DayFromDate(2000, 1, 1) + next() % 3650, int(next() % 86400));
        const QString item = QStringLiteral("项目") + ToText(int(next() % 20));
        // About one entry in ten gets a remark; the others carry an empty text.
        const QString remark = next() % 10 == 0 ? QStringLiteral("备注 ") + ToText(i) : QString();
        store.AddRecord({Value(categories[int(next() % 5)]), when, Value(item), Value(natures[int(next() % 2)]),
                         Value(double(next() % 100000) / 100), Value(remark), Value(next() % 3 ? "正常" : "结算")});
    }
    store.CommitAll();
}

// The peer: every column of every row, as SQLite hands it out (texts in the file's encoding).
double BareSelectAll(const QString &path, double &check, double &cpu) {
    // The CPU clock is read before the wall clock starts and after the database is closed, so both
    // figures cover opening, preparing, stepping and closing.
    const double cpu0 = CpuMs();
    QElapsedTimer t;
    t.start();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM records", -1, &s, nullptr);
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(s, c) == SQLITE_TEXT) {
                // The text is fetched as UTF-16 before its size is asked for, so the byte count
                // belongs to that form. A text of two such characters adds 4 to the check here but
                // 2 in OpenAndWalk, so the two sums are not meant to match.
                sqlite3_column_text16(s, c);
                check += sqlite3_column_bytes16(s, c);
            } else {
                check += sqlite3_column_double(s, c);
            }
        }
    }
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(s);
    sqlite3_close(db);
    cpu = CpuMs() - cpu0;
    return Ms(t);
}

// Expects the store to be closed and leaves it closed, so that each call pays for opening again.
// The closing itself comes after both clocks are read and is not counted.
double OpenAndWalk(RecordStore &store, double &check, double &cpu) {
    const double cpu0 = CpuMs();
    QElapsedTimer t;
    t.start();
    store.OpenRecordStore();
    store.SelectRecordFile("账务");
    for (store.GoFirstRecord(); !store.IsPastLastRecord(); store.SkipRecords()) {
        check += store.CurrentRecordNumber();
        for (const QString &field : kFields) {
            const Value v = store.ReadField(field);
            // Adding up every value gives the reads a result that main prints, so they cannot be
            // optimized away.
            check += v.type() == FieldType::Text ? double(v.text().size()) : v.number();
        }
    }
    const double ms = Ms(t);
    cpu = CpuMs() - cpu0;
    store.CloseAllRecordFiles();
    return ms;
}

// Resident memory of the process in MB (Linux).
double ResidentMb() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident size in pages. With 4096-byte pages, 25,000 pages
    // give 102.4 MB; a file that cannot be read gives 0.
    return fields.size() > 1 ? TextToNumber(QString::fromLatin1(fields[1])) * double(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; 21 times give index
// 10, the eleventh smallest, and an even count gives the upper of the two middle values.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}   // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    RecordStore store(dir.path(), ProgramRecordFiles());
    store.OpenRecordStore();
    QElapsedTimer t;
    t.start();
    Fill(store);
    std::printf("record store: %d ledger entries written in %s ms\n", kEntries,
                ToText(RoundNumber(Ms(t), 1)).toUtf8().constData());
    store.CloseAllRecordFiles();
    const QString ledger = store.RecordFilePath("账务");

    // Best of five runs each, taken alternately, after one warm-up of each.
    double check = 0, bare = 1e300, walk = 1e300, bareCpu = 1e300, walkCpu = 1e300, cpu = 0;
    BareSelectAll(ledger, check, cpu);
    OpenAndWalk(store, check, cpu);
    for (int i = 0; i < 5; ++i) {
        bare = std::min(bare, BareSelectAll(ledger, check, cpu));
        bareCpu = std::min(bareCpu, cpu);
        walk = std::min(walk, OpenAndWalk(store, check, cpu));
        walkCpu = std::min(walkCpu, cpu);
    }
    Line("bare SQLite SELECT * over 100,000 ledger entries", bare);
    Line("open the store and walk 100,000 entries, 7 fields read", walk);
    std::printf("%-58s %10s x (bar 1.5)\n", "walk / bare SELECT *",
                ToText(RoundNumber(walk / bare, 2)).toUtf8().constData());
    std::printf("%-58s %10s x (CPU time %s / %s ms)\n", "walk / bare SELECT *, CPU time of the thread",
                ToText(RoundNumber(walkCpu / bareCpu, 2)).toUtf8().constData(),
                ToText(RoundNumber(walkCpu, 1)).toUtf8().constData(),
                ToText(RoundNumber(bareCpu, 1)).toUtf8().constData());

    store.OpenRecordStore();
    std::printf("%-58s %10s MB\n", "resident memory with the store open",
                ToText(RoundNumber(ResidentMb(), 1)).toUtf8().constData());
    store.SelectRecordFile("账务");
    std::vector<double> adds;
    for (int i = 0; i < 21; ++i) {
        t.restart();
        store.AddRecord(
            {Value("日常"), CurrentDateTime(), Value("工资"), Value("进账"), Value(100.0), Value(""), Value("正常")});
        store.CommitAll();
        adds.push_back(Ms(t));
    }
    const double add = Median(adds);
    Line("one AddRecord committed to disk (median of 21; bar 10)", add);
    // An action over two files commits both at once (SQLite's super-journal).
    std::vector<double> pairs;
    for (int i = 0; i < 21; ++i) {
        t.restart();
        store.SelectRecordFile("账务");
        store.AddRecord(
            {Value("日常"), CurrentDateTime(), Value("工资"), Value("进账"), Value(100.0), Value(""), Value("正常")});
        store.SelectRecordFile("项目");
        store.AddRecord({Value("日常"), Value("工资")});
        store.CommitAll();
        pairs.push_back(Ms(t));
    }
    Line("one add to each of two files, committed (median of 21)", Median(pairs));
    store.SelectRecordFile("账务");

    t.restart();
    for (store.GoFirstRecord(); !store.IsPastLastRecord(); store.SkipRecords())
        store.ModifyRecord({Omitted, Omitted, Omitted, Omitted, Omitted, Omitted, Value("结算")});
    const double modifies = Ms(t);
    t.restart();
    store.CommitAll();
    const double commit = Ms(t);
    Line("100,000 ModifyRecord of one field in one user action", modifies);
    Line("  and its commit", commit);
    Line("  together", modifies + commit);
    std::printf("(check %s)\n", ToText(RoundNumber(check, 0)).toUtf8().constData());
    return walk / bare < 1.5 && add < 10 ? 0 : 1;
}
