#pragma once
// Backup and restore of the program's data folder, made safe: everything is checked while the
// record store is still open, the store is closed only for the copy, and no folder is ever left
// half written. Neither opens the copy window or lets any event run while the store is closed.
#include <QString>
#include <functional>

namespace lhj {

enum class DataCopyResult {
    Done,
    // Refused by a check before the store closed; the store is open and untouched.
    CopyRunning,        // a copy is under way in the copy window
    NotUsable,          // the folder is not a usable path
    DataFolderItself,   // the backup folder is, lies in or holds the program's data folder
    NoBackupData,       // restore: the backup folder holds none of the record files
    CommitFailed,       // the changes so far could not be committed
    // Past the checks:
    CopyFailed,   // backup: a file could not be written; restore: the old data is back
};

// Backs data/ up into `folder` + "/data", or into `folder` itself when its last part is "data".
// Each file is written to a temporary name there and renamed into place; files already there
// that data/ lacks stay. `whileClosed` runs once the store is closed, before the copy.
DataCopyResult BackupDataFolder(const QString &folder, const std::function<void()> &whileClosed);
// Restores `folder` + "/data" into the program's data folder: a new folder is built beside
// data/ from the current files overlaid with the backup's (files only in data/ stay), swapped
// in with no moment without data/, and reopened; only when all eleven files open is the old
// folder removed. On any failure the old folder is put back and reopened.
DataCopyResult RestoreDataFolder(const QString &folder, const std::function<void()> &whileClosed);

}   // namespace lhj
