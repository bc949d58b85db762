#pragma once
// Durability: the changes of one user action are one transaction over the record files,
// committed as soon as the GUI thread's event loop is about to wait (for the user or anything
// else), and again when the application quits. A commit that fails (a full disk, an I/O error)
// drops that action's changes; it is never passed over in silence.
#include <QString>
#include <functional>

#include "records/RecordEngine.h"

class QObject;

namespace lhj {

// What the user is told when changes could not be saved.
inline const QString kCommitFailedMessage = QStringLiteral("数据保存失败,刚才的操作没有保存");

// Call once after the QApplication exists. The commits stop when `context` is destroyed (the
// application when none is given): the engine must outlive it. A commit that fails when the
// loop waits is reported (ReportFailedCommit) once the loop runs again.
void InstallCommitOnIdle(RecordEngine &engine, QObject *context = nullptr);

// Commits every change now; when that fails, reports it and returns false. A window that shows
// a success note commits first and shows the note only when this succeeded.
bool CommitChanges(RecordEngine &engine);

// The success note of a user action: the action's changes are committed first, and the note
// (an OK box without a title) shows only when that succeeded; otherwise the failure is reported
// instead. Returns whether the changes are saved.
bool ShowNoteWhenSaved(const QString &note);

// Shows kCommitFailedMessage (one OK box with the stop icon) and refills the lists that may show
// the dropped changes; the program goes on.
void ReportFailedCommit();
// What refills those lists (MainWindow: the page on screen); empty for none.
void SetRefillAfterFailedCommit(std::function<void()> refill);

}   // namespace lhj
