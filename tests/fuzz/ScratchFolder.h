#pragma once
// The folder a fuzz target writes its files into: in memory (/dev/shm) where there is one, so
// that the syncs of every replace cost nothing; removed at exit.
#include <QDir>
#include <QTemporaryDir>

inline QString ScratchFolder() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/lhj-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/lhj-fuzz-XXXXXX"));
    return dir.path();
}
