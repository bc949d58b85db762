#pragma once
// Durability: the changes of one user action, in every record file it wrote, are one
// transaction, committed as soon as the GUI thread's event loop is about to wait (for the user
// or anything else), and again when the application quits.
#include "records/RecordEngine.h"

class QObject;

namespace lhj {

// Call once after the QApplication exists. The commits stop when `context` is destroyed (the
// application when none is given): the engine must outlive it.
void InstallCommitOnIdle(RecordEngine &engine, QObject *context = nullptr);

}   // namespace lhj
