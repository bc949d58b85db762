#pragma once
#include <QList>
#include <QString>

namespace lhj {

struct RunningProcess {
    qint64 pid = 0;
    unsigned uid = 0;
    QString executableName;   // file name of the executable, without folder
};

// The processes running on this machine (from /proc on Linux).
QList<RunningProcess> ListRunningProcesses();

}  // namespace lhj
