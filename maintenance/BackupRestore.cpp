/*
 * Copies the data folder out to a backup and brings a backup back in. Both ways run the same
 * checks while the store is open, commit, close the record files, copy, and open the store again.
 * A restore builds the new folder beside the live one and swaps them, so the old data can be
 * swapped back if the restored files do not open.
 */
#include "maintenance/BackupRestore.h"

#include <QDir>
#include <QFileInfo>

#include "app/Program.h"
#include "files/Folders.h"
#include "maintenance/CopyEngine.h"
#include "text/Paths.h"

namespace lhj {

namespace {

QString DataFolder() { return JoinPath(ProgramDirectory(), QStringLiteral("/data")); }

// Neither inside the other, nor the same (compared canonically).
bool ApartFromDataFolder(const QString &folder) {
    const QString data = DataFolder();
    return !IsSameOrInside(folder, data) && !IsSameOrInside(data, folder);
}

bool HoldsRecordFile(const QString &folder) {
    for (const RecordFileSpec &spec : Store().RecordFiles()) {
        // The slash stays in the name, so a path ending in "/账务.edb" gives "/账务.edb" to join. One
        // file found is enough.
        const QString name = spec.path.mid(spec.path.lastIndexOf(u'/'));
        if (QFileInfo(JoinPath(folder, name)).isFile()) return true;
    }
    return false;
}

// The checks every copy of the data folder passes while the store is still open.
DataCopyResult CheckedBeforeClosing(const QString &folder, const QString &other) {
    if (CopyJobRunning()) return DataCopyResult::CopyRunning;
    // Tested before `other` is compared, because the callers derive `other` only from a usable
    // folder.
    if (!IsUsablePath(folder)) return DataCopyResult::NotUsable;
    if (!ApartFromDataFolder(other)) return DataCopyResult::DataFolderItself;
    return DataCopyResult::Done;
}

}   // namespace

DataCopyResult BackupDataFolder(const QString &folder, const std::function<void()> &whileClosed) {
    const QString data = DataFolder();
    const QString into = IsUsablePath(folder) ? CopyTargetFolder(data, folder) : QString();
    if (const DataCopyResult refused = CheckedBeforeClosing(folder, into); refused != DataCopyResult::Done)
        return refused;
    RecordStore &store = Store();
    // A failed commit returns before anything is closed, so the store stays open for the caller.
    if (!store.CommitAll()) return DataCopyResult::CommitFailed;
    store.CloseAllRecordFiles();
    if (whileClosed) whileClosed();
    const bool copied = CopyFolderSilently(data, into);
    // Opened again whether or not the copy succeeded.
    store.OpenRecordStore();
    return copied ? DataCopyResult::Done : DataCopyResult::CopyFailed;
}

DataCopyResult RestoreDataFolder(const QString &folder, const std::function<void()> &whileClosed) {
    const QString backup = IsUsablePath(folder) ? JoinPath(folder, QStringLiteral("/data")) : QString();
    if (const DataCopyResult refused = CheckedBeforeClosing(folder, backup); refused != DataCopyResult::Done)
        return refused;
    if (!HoldsRecordFile(backup)) return DataCopyResult::NoBackupData;
    RecordStore &store = Store();
    if (!store.CommitAll()) return DataCopyResult::CommitFailed;
    store.CloseAllRecordFiles();
    if (whileClosed) whileClosed();

    const QString data = DataFolder();
    const QString fresh = MakeFolderBeside(data, QStringLiteral("restore"));
    // The order matters: the live data is copied first and the backup on top, so files the backup
    // lacks are kept from the live data.
    const bool built = !fresh.isEmpty() && CopyFolderSilently(data, fresh) && CopyFolderSilently(backup, fresh);
    if (!built || !ExchangePaths(fresh, data)) {
        // Up to here the live folder was not replaced; only the half-built one is removed.
        if (!fresh.isEmpty()) QDir(fresh).removeRecursively();
        store.OpenRecordStore();
        return DataCopyResult::CopyFailed;
    }
    SyncFolder(ProgramDirectory());
    // `fresh` now holds the old folder: it goes only once the new one has proved itself.
    if (store.OpenEveryRecordFile()) {
        QDir(fresh).removeRecursively();
        return DataCopyResult::Done;
    }
    // The files must be closed again before the folders are swapped back; `fresh` then holds the
    // restored data that did not open.
    store.CloseAllRecordFiles();
    if (ExchangePaths(fresh, data)) {
        SyncFolder(ProgramDirectory());
        QDir(fresh).removeRecursively();
    }   // else the old data stays beside, in `fresh`, and nothing is removed
    store.OpenRecordStore();
    return DataCopyResult::CopyFailed;
}

}   // namespace lhj
