#pragma once
// What the data maintenance keeps for the whole run, in one place: the one copy job with its
// figures, the copy window that is open, and the path of the settings file of the backup folder.
#include <QPointer>
#include <QString>

#include "text/DateTime.h"

namespace lhj {

class CopyProgressWindow;

// The one copy at a time. Every job starts from zero (CopyPath, a source chosen in the copy
// window, a backup or restore); the byte counts are 64-bit.
struct CopyJob {
    qint64 doneBytes = 0;         // bytes copied so far in the job
    qint64 lastTransferred = 0;   // bytes of the current file already in doneBytes; 0 between files
    qint64 totalBytes = 0;        // size of the whole source, from the count
    bool CopyCancelled = false;   // the user stopped the copy
    bool OverwriteAll = false;    // an existing target file is replaced without a question
    QString currentSource;        // what 源文件 shows: the source as passed, then the folder being copied
    QString currentName;          // the file being copied
    int fileCount = 0;            // files of the source
    DateTime startTime;           // start of the copy, moved later by the time spent in questions

    bool running = false;       // a count or a copy is under way (on the stack)
    bool withWindow = false;    // the job shows its progress in the copy window and lets events run
    bool copyingFile = false;   // inside one file's copy (an empty file's bar shows 100 then)
    int failures = 0;           // files that could not be copied and folders that could not be made
};

struct MaintenanceState {
    CopyJob copyJob;
    QPointer<CopyProgressWindow> copyWindow;     // the open copy window, if any
    QPointer<CopyProgressWindow> closedWindow;   // closed while a job ran: deleted when the job ends
    QString backupIniPath;                       // BackupIniPath, set when SettingsWindow is created
};
MaintenanceState &TheMaintenanceState();
inline CopyJob &TheCopyJob() { return TheMaintenanceState().copyJob; }
// ProgramDirectory + "\默认显示.ini": the file of DefaultViewPath, which holds BackupFolderSetting.
inline QString &BackupIniPath() { return TheMaintenanceState().backupIniPath; }

// The backup folder last used: section "备份", key "默认" of BackupIniPath, as typed.
struct BackupFolderSetting {
    static inline const QString Section = QStringLiteral("备份");
    static inline const QString Key = QStringLiteral("默认");
};

}   // namespace lhj
