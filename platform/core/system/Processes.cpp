#include "system/Processes.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace lhj {

namespace {

// A /proc file read whole (they report no size) into `buffer`, with plain system calls: the list
// reads three files of every process at each start of the program. The bytes read; 0 when the
// file cannot be read (the process is gone meanwhile).
size_t ReadProcFile(const char *path, char *buffer, size_t size) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    size_t used = 0;
    ssize_t n;
    while (used < size && (n = ::read(fd, buffer + used, size - used)) > 0) used += size_t(n);
    ::close(fd);
    return used;
}

// The file name of the executable. /proc/<pid>/exe gives the full name also for programs whose
// names are longer than the 15 characters of comm; a program replaced on disk while it runs
// reads "<path> (deleted)". comm serves only when exe is unreadable (another user's process).
QString ExecutableName(qint64 pid) {
    char path[64], buffer[4096];
    std::snprintf(path, sizeof path, "/proc/%lld/exe", static_cast<long long>(pid));
    const ssize_t n = ::readlink(path, buffer, sizeof buffer);
    if (n > 0 && size_t(n) < sizeof buffer) {
        QString target = QFile::decodeName(QByteArray(buffer, int(n)));
        const QString deleted = QStringLiteral(" (deleted)");
        if (target.endsWith(deleted)) target.chop(deleted.size());
        return target.mid(target.lastIndexOf(QLatin1Char('/')) + 1);
    }
    std::snprintf(path, sizeof path, "/proc/%lld/comm", static_cast<long long>(pid));
    return QString::fromUtf8(buffer, qsizetype(ReadProcFile(path, buffer, sizeof buffer))).trimmed();
}

bool ReadProcess(qint64 pid, RunningProcess &out) {
    char path[64], buffer[8192];
    std::snprintf(path, sizeof path, "/proc/%lld/status", static_cast<long long>(pid));
    const QByteArray status = QByteArray::fromRawData(buffer, qsizetype(ReadProcFile(path, buffer, sizeof buffer)));
    const qsizetype uidAt = status.indexOf("\nUid:");
    if (uidAt < 0) return false;   // gone meanwhile
    out.pid = pid;
    out.uid = status.mid(uidAt + 5).trimmed().split('\t').value(0).trimmed().toUInt();
    // stat: "pid (comm) state ppid ...": the fields after the last ')' start with the state
    // (field 3); the start time is field 22.
    std::snprintf(path, sizeof path, "/proc/%lld/stat", static_cast<long long>(pid));
    const QByteArray stat = QByteArray::fromRawData(buffer, qsizetype(ReadProcFile(path, buffer, sizeof buffer)));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
    out.startTicks = fields.size() > 19 ? fields.at(19).toULongLong() : 0;
    out.executableName = ExecutableName(pid);
    return true;
}

}   // namespace

QList<RunningProcess> ListRunningProcesses() {
    QList<qint64> pids;
    if (DIR *proc = ::opendir("/proc")) {
        while (const dirent *entry = ::readdir(proc)) {
            bool numeric = false;
            const qint64 pid = QByteArray(entry->d_name).toLongLong(&numeric);
            if (numeric && pid > 0) pids.append(pid);
        }
        ::closedir(proc);
    }
    std::sort(pids.begin(), pids.end());
    QList<RunningProcess> processes;
    for (qint64 pid : pids) {
        RunningProcess process;
        if (ReadProcess(pid, process)) processes.append(process);
    }
    return processes;
}

RunningProcess OwnProcess() {
    RunningProcess self;
    if (!ReadProcess(::getpid(), self)) {
        self.pid = ::getpid();
        self.uid = ::getuid();
    }
    return self;
}

bool AnotherInstanceRuns(const QList<RunningProcess> &processes, const RunningProcess &self) {
    return std::any_of(processes.begin(), processes.end(), [&](const RunningProcess &p) {
        if (p.pid == self.pid || p.uid != self.uid || p.executableName != self.executableName) return false;
        return p.startTicks < self.startTicks || (p.startTicks == self.startTicks && p.pid < self.pid);
    });
}

}   // namespace lhj
