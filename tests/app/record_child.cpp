// A child process for the record-store tests that need a second process:
//   record_child burst <fileA> <fileB>   user actions without end, each writing both files and
//                                        committed, then its number printed (the parent kills
//                                        it with SIGKILL)
//   record_child idle <file> <count>     an event loop with commit-on-idle and the quit signals:
//                                        adds <count> records, prints "ready", waits
//   record_child startup <file> <count>  as idle, but the quit signal arrives while a start-up
//                                        message box (a nested loop) runs before the main loop;
//                                        exit code 3 when the program did not end
//   record_child lock <folder>           takes the data-folder lock the way the store does,
//                                        prints "locked" or "refused", waits for stdin to close
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/CommitOnIdle.h"
#include "app/QuitSignals.h"
#include "records/RecordEngine.h"
#include "text/Conversions.h"

using namespace lhj;

namespace {

void Say(const char *text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Action n adds three records to A (分类 = n, 金额 = n), sets record 1 of B to n and adds one
// record to B, the writes of the two files interleaved, then commits: each action shows in
// both files, or in neither.
int Burst(const char *a, const char *b) {
    RecordEngine e;
    if (!e.OpenRecordFile(QString::fromUtf8(a), "A") || !e.OpenRecordFile(QString::fromUtf8(b), "B")) return 2;
    const auto addToA = [&e](int n) {
        e.SelectRecordFile("A");
        return e.AddRecord({Value(ToText(n)), Value(double(n))});
    };
    for (int n = 1; n < 1000000; ++n) {
        if (!addToA(n)) return 3;
        e.SelectRecordFile("B");
        if (!e.GoToRecord(1) || !e.ModifyRecord({Omitted, Value(double(n))})) return 4;
        if (!addToA(n)) return 3;
        e.SelectRecordFile("B");
        if (!e.AddRecord({Value(QString(200, u'长'))})) return 5;
        if (!addToA(n)) return 3;
        if (!e.CommitAll()) return 6;
        Say(ToText(n).toUtf8().constData());
    }
    return 0;
}

// idle: the records are added from the main loop. startup: they are added before it, and a
// message box (a nested loop) then runs while the first window is made, before the main loop;
// the parent's signal arrives while it is open.
int Idle(int argc, char **argv, bool startUp) {
    QCoreApplication app(argc, argv);
    RecordEngine e;
    if (!e.OpenRecordFile(QString::fromUtf8(argv[2]), "A")) return 2;
    const int count = ToInteger(QString::fromUtf8(argv[3]));
    InstallCommitOnIdle(e);
    InstallQuitSignals();
    const auto add = [&] {
        e.SelectRecordFile("A");
        for (int n = 1; n <= count; ++n) e.AddRecord({Value(ToText(n)), Value(double(n))});
        Say("ready");
    };
    if (!startUp) {
        QTimer::singleShot(0, add);
        return app.exec();
    }
    add();
    QEventLoop box;
    QTimer::singleShot(10000, &box, &QEventLoop::quit);
    box.exec();
    QTimer::singleShot(3000, [] { QCoreApplication::exit(3); });
    return app.exec();
}

int Lock(const char *folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Say(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? "locked" : "refused");
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}

}   // namespace

int main(int argc, char **argv) {
    if (argc == 4 && !std::strcmp(argv[1], "burst")) return Burst(argv[2], argv[3]);
    if (argc == 4 && !std::strcmp(argv[1], "idle")) return Idle(argc, argv, false);
    if (argc == 4 && !std::strcmp(argv[1], "startup")) return Idle(argc, argv, true);
    if (argc == 3 && !std::strcmp(argv[1], "lock")) return Lock(argv[2]);
    return 1;
}
