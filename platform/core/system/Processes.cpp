#include "system/Processes.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <unistd.h>

namespace lhj {

namespace {

QByteArray ReadProcFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();   // /proc files report no size: read to the end
}

// The file name of the executable. /proc/<pid>/exe gives the full name also for programs whose
// names are longer than the 15 characters of comm; a program replaced on disk while it runs
// reads "<path> (deleted)". comm serves only when exe is unreadable (another user's process).
QString ExecutableName(const QString &procDir) {
    char buffer[4096];
    const ssize_t n =
        ::readlink(QFile::encodeName(procDir + QStringLiteral("/exe")).constData(), buffer, sizeof buffer);
    if (n > 0 && size_t(n) < sizeof buffer) {
        QString target = QFile::decodeName(QByteArray(buffer, int(n)));
        const QString deleted = QStringLiteral(" (deleted)");
        if (target.endsWith(deleted)) target.chop(deleted.size());
        return target.mid(target.lastIndexOf(QLatin1Char('/')) + 1);
    }
    return QString::fromUtf8(ReadProcFile(procDir + QStringLiteral("/comm"))).trimmed();
}

bool ReadProcess(qint64 pid, RunningProcess &out) {
    const QString dir = QStringLiteral("/proc/%1").arg(pid);
    const QByteArray status = ReadProcFile(dir + QStringLiteral("/status"));
    const int uidAt = status.indexOf("\nUid:");
    if (uidAt < 0) return false;   // gone meanwhile
    out.pid = pid;
    out.uid = status.mid(uidAt + 5).trimmed().split('\t').value(0).trimmed().toUInt();
    // stat: "pid (comm) state ppid ...": the fields after the last ')' start with the state
    // (field 3); the start time is field 22.
    const QByteArray stat = ReadProcFile(dir + QStringLiteral("/stat"));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
    out.startTicks = fields.size() > 19 ? fields.at(19).toULongLong() : 0;
    out.executableName = ExecutableName(dir);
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
