#include "CommitOnIdle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace lhj {

void InstallCommitOnIdle(RecordEngine &engine) {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) return;
    const auto commit = [&engine] { engine.CommitAll(); };
    // Direct: the commit runs inside the dispatcher, right before the thread blocks.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(app->thread()))
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, app, commit, Qt::DirectConnection);
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, commit);
}

}  // namespace lhj
