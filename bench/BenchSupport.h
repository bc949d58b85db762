#pragma once
// What the benches share: a desktop double that answers at once and never sleeps, a program on
// a temporary folder, a ledger of generated entries, a median, a clock's milliseconds and the resident memory of this
// process.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "app/Program.h"
#include "app/RecordStore.h"
#include "ledger/LedgerList.h"
#include "program/RecordFiles.h"
#include "text/Conversions.h"
#include "text/DateTime.h"
#include "ui/Desktop.h"

namespace lhj::bench {

// Records the message boxes and answers OK; the success pause returns at once, so that a
// figure holds the work and not the 500 ms a user watches the note.
class BenchDesktop : public Desktop {
public:
    QStringList messages;
    int MessageBox(const QString &text, int, const QString &) override {
        messages << text;
        return mb::IdOk;
    }
    QString BrowseForFolder(const QString &) override { return {}; }
    QString OpenFileDialog(const QString &, const QString &, const QString &) override { return {}; }
    bool OpenAddress(const QString &) override { return false; }
    void PrintGrid(const Grid &) override {}
    QList<RunningProcess> ProcessList() override { return {}; }
    bool IsTrayAvailable() override { return false; }
    QSize ScreenSize() override { return {1024, 768}; }
    void Pause(int) override {}
};

// The program on a temporary folder with its record store open, installed as the program for as
// long as it lives.
struct BenchProgram {
    QTemporaryDir dir;
    Program program{dir.path(), ProgramRecordFiles()};
    RecordStore &store = program.store;
    BenchProgram() {
        SetProgram(&program);
        store.OpenRecordStore();
    }
    ~BenchProgram() { SetProgram(nullptr); }
    BenchProgram(const BenchProgram &) = delete;
    BenchProgram &operator=(const BenchProgram &) = delete;
};

// `count` normal entries of `category` over the days of 2009 (a third of them money in), added
// to 账务 and committed.
inline void FillLedger(RecordStore &store, int count, const QString &category) {
    store.SelectRecordFile(LedgerEntry::Alias);
    const int64_t first = DayFromDate(2009, 1, 1);
    for (int i = 0; i < count; ++i) {
        const bool in = i % 3 == 0;
        store.AddRecord({Value(category), Value(MakeDateTime(first + i % 365, 0)),
                         Value(QStringLiteral("项目") + ToText(i % 20)), Value(in ? EntryNature::In : EntryNature::Out),
                         Value(i * 0.25 + 12.5), Value(i % 4 ? QString() : QStringLiteral("备注") + ToText(i % 97)),
                         Value(EntryState::Normal)});
    }
    store.CommitAll();
}

inline double Ms(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A "Vm...:" figure of /proc/self/status in MB (VmRSS: resident now, VmHWM: the peak).
inline double ProcStatusMb(const char *key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix)) return ToInteger(QString::fromLatin1(line.mid(prefix.size()).trimmed())) / 1024.0;
    return -1;
}

}   // namespace lhj::bench
