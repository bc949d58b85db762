#pragma once
// Whole-file reads and replaces that a full disk, a crash or a special file put in a file's place
// cannot turn into a lost setting, a half-written file or a hang. Every file the program replaces
// (settings files, pass.dat, exports) goes through ReplaceFileDurably.
#include <QByteArray>
#include <QString>

namespace lhj {

enum class FileMode {
    Private,    // 0600: settings, pass.dat, record files
    Document,   // 0666 less the user's umask: exports, as documents are
};

// Replaces the file at `path` (through a link: its target) with `bytes`: writes a temporary file
// in the same folder, flushes and syncs it, checks every step and the size written, renames it
// over `path` and syncs the folder. On any failure before the rename the old file stays as it
// was and the temporary file is removed; `error` (when given) says why. False too when `path`
// names something other than a regular file (a folder, a FIFO, a device), which is left alone,
// and when the folder could not be synced after the rename (the new file is then in place but
// not known to survive a crash).
bool ReplaceFileDurably(const QString &path, const QByteArray &bytes, FileMode mode, QString *error = nullptr);

struct FileRead {
    enum Status { Read, Missing, Refused };
    Status status = Missing;
    QByteArray bytes;   // the whole file when Read
};
// Reads a whole file when it is a regular file (after following a link) of at most `maxBytes`
// bytes, counting the bytes actually read (not the size the file reports). Missing for no file
// (or a link to none); Refused for anything else: a FIFO, a device or a folder (never opened in
// a way that could block), a longer file, or a read error.
FileRead ReadRegularFile(const QString &path, qint64 maxBytes);

// True when `path` names a regular file (after following a link).
bool IsRegularFile(const QString &path);

// Tests only: makes the given step of the next replaces fail as a failing disk would, until
// called again with None.
enum class ReplaceStep { None, Write, Sync, Rename, FolderSync };
void FailReplaceStepForTests(ReplaceStep step);

}   // namespace lhj
