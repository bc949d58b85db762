#include "app/CommitOnIdle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include "app/Program.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {

std::function<void()> &Refill() {
    static std::function<void()> refill;
    return refill;
}

}   // namespace

void ReportFailedCommit() {
    TheDesktop().MessageBox(kCommitFailedMessage, mb::Ok | mb::IconStop, QString());
    if (Refill()) Refill()();
}

void SetRefillAfterFailedCommit(std::function<void()> refill) { Refill() = std::move(refill); }

bool CommitChanges(RecordEngine &engine) {
    if (engine.CommitAll()) return true;
    ReportFailedCommit();
    return false;
}

bool ShowNoteWhenSaved(const QString &note) {
    if (!CommitChanges(Store())) return false;
    TheDesktop().MessageBox(note);
    return true;
}

void InstallCommitOnIdle(RecordEngine &engine, QObject *context) {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) return;
    if (!context) context = app;
    // Not reported inside the dispatcher (a message box there would run a loop in the middle
    // of it) but right after, once; a failure meanwhile adds no second message.
    auto reportQueued = std::make_shared<bool>(false);
    const auto commit = [&engine, context, reportQueued] {
        if (engine.CommitAll() || *reportQueued) return;
        *reportQueued = true;
        QTimer::singleShot(0, context, [reportQueued] {
            *reportQueued = false;
            ReportFailedCommit();
        });
    };
    // Direct: the commit runs inside the dispatcher, right before the thread blocks.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(app->thread()))
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context, commit, Qt::DirectConnection);
    QObject::connect(app, &QCoreApplication::aboutToQuit, context, [&engine] { CommitChanges(engine); });
}

}   // namespace lhj
