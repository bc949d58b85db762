#include "app/CommitOnIdle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace lhj {

void InstallCommitOnIdle(RecordEngine &engine, QObject *context) {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) return;
    if (!context) context = app;
    const auto commit = [&engine] { engine.CommitAll(); };
    // Direct: the commit runs inside the dispatcher, right before the thread blocks.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(app->thread()))
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context, commit, Qt::DirectConnection);
    QObject::connect(app, &QCoreApplication::aboutToQuit, context, commit);
}

}   // namespace lhj
