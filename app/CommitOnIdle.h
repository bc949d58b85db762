#pragma once
// Durability: the changes of one user action are one transaction per record file, committed
// as soon as the GUI thread's event loop is about to wait (for the user or anything else), and
// again when the application quits.
#include "records/RecordEngine.h"

namespace lhj {

// Call once after the QApplication exists; the engine must outlive the event loop.
void InstallCommitOnIdle(RecordEngine &engine);

}  // namespace lhj
