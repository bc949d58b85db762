#pragma once
#include <QList>
#include <QString>

namespace lhj {

struct RunningProcess {
    qint64 pid = 0;
    unsigned uid = 0;         // real user id
    QString executableName;   // file name of the executable, without folder
    quint64 startTicks = 0;   // start time after boot in clock ticks (0: unknown, counts as earliest)
};

// The processes running on this machine (from /proc on Linux), in ascending pid order.
QList<RunningProcess> ListRunningProcesses();

// This process as ListRunningProcesses() reports it.
RunningProcess OwnProcess();

// Whether `processes` holds another instance of `self`: a process of the same user whose
// executable has the same file name and that started before it (the same tick: lower pid).
// Of two instances started together exactly one sees the other, so never both give up; a
// same-named program of another user never counts.
bool AnotherInstanceRuns(const QList<RunningProcess> &processes, const RunningProcess &self);

}   // namespace lhj
