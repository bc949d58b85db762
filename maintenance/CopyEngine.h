#pragma once
// The copy engine: one file, or one folder with everything below it, copied into a target
// folder one file at a time through the file-copy service. It serves backup and restore, which
// copy silently (no window, every file replaced, no event let through), and CopyProgressWindow,
// which shows the progress, asks on name clashes and can stop the copy.
//
// Safe forms: a copy onto its own source or into a folder below it is refused; linked folders
// and files are not followed and only regular files are copied; each file reaches its place
// whole or not at all; one job at a time. Entries are taken in name order; folders whose name
// begins with "." are counted but not copied. Events are handed over, at each folder and each
// progress call, only while the job shows the copy window.
#include <QString>
#include <QtGlobal>

#include "text/DateTime.h"

namespace lhj {

// Put before the name of a single copied file when a file of that name is in the target already.
inline const QString ClashPrefix = QStringLiteral("复件_");

// Paths: usable means absolute (IsUsablePath); the name of a path is its last part.
// The folder that a folder `source` lands in when copied to `target`: target + "/" + its name,
// or the target itself when the target's last part is already that name.
QString CopyTargetFolder(const QString &source, const QString &target);
// Whether a count or a copy is under way; a second one is never started meanwhile.
bool CopyJobRunning();

// Opens CopyProgressWindow (non-modal, over MainWindow) unless both paths are usable and
// silent is 1; puts the paths into it; then CopyPath. While a job runs it shows
// "正在复制,请稍候再试" and does nothing. True when everything was copied.
bool CopyWithProgress(const QString &source, const QString &target, int silent);
// Copies a file or a folder tree into `target`; with the window open and silent 0 it shows the
// progress and asks on clashes, else it replaces every file it meets. Nothing happens when a
// path is not usable (an open window stays open). A folder copy onto the source itself or into
// its sub-folder is refused with "目标不能是源目录或其子目录". Closes the window at the end; a
// window copy in which files could not be copied says "部分文件复制失败" first. True when every
// file was copied.
bool CopyPath(const QString &source, const QString &target, int silent);
// Backup and restore: the folder tree `source` copied into the folder `target` itself (made with
// its parents when missing), every file replaced, no window touched and no event let through.
// True when every file was copied and every folder made.
bool CopyFolderSilently(const QString &source, const QString &target);

// The steps of a copy, for the copy window.
// Sets the file count and total bytes of the source (a single file: its size and name); returns
// the file count, 0 when the count was stopped.
int CountCopyTotals(const QString &path);
// Adds every file below the folder (in every sub-folder, "." folders too) to the totals.
void CountFolderTree(const QString &folder);
// Copies each file of the folder, asking on clashes unless OverwriteAll, then each sub-folder.
void CopyFolderTree(const QString &sourceFolder, const QString &targetFolder);
// The progress routine of one file: 1 stops the file (the copy was stopped), 0 goes on.
int OnCopyProgress(qint64 transferred, qint64 size);
// Refreshes the copy window's figures and bars for the current file.
void ShowCopyProgress(qint64 transferred, qint64 size);
// A source chosen in the copy window: the start time, the totals, the figures shown.
void ShowCopySource(const QString &source);
// Moves the job's start time later by the whole seconds since `asked` (a question was open).
void ExcludeQuestionTime(DateTime asked);

}   // namespace lhj
