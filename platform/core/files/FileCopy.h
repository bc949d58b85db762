#pragma once
// The file-copy service: files copied onto paths with progress calls that can cancel, each one
// reaching its place whole or not at all.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace lhj {

// Called while a file is copied with the bytes copied so far and the file's size; returning 1
// cancels the copy, 0 lets it go on.
using FileCopyProgress = std::function<int(qint64 transferred, qint64 size)>;

enum class FileCopyResult { Copied, Cancelled, Failed };

// Files copied beside their targets and put in place together. Copy writes the file to a
// temporary file in its target's folder; Commit syncs the bytes of every pending file to disk
// (one sync for them all), renames each over its target and syncs their folders. So a target
// is always either what it was or the whole new file, also after a crash, and the cost of
// syncing is paid once for many files. What is never committed is removed when the batch goes.
class FileCopyBatch {
public:
    FileCopyBatch() = default;
    ~FileCopyBatch();
    FileCopyBatch(const FileCopyBatch &) = delete;
    FileCopyBatch &operator=(const FileCopyBatch &) = delete;

    // Copies the regular file `source` for the path `target` (a file there is replaced at the
    // commit); the new file gets the source's permission bits. `progress` is called with
    // (0, size) first, after each chunk, and last with transferred = size; an empty file gives
    // the one call (0, 0). A source that is not a regular file (a folder, a device, a pipe)
    // fails, and so does a target that is a folder. Cancelled or failed: nothing is pending.
    FileCopyResult Copy(const QString &source, const QString &target, const FileCopyProgress &progress = {});
    size_t pendingFiles() const { return pending_.size(); }
    qint64 pendingBytes() const { return pendingBytes_; }
    // Puts every pending file in place. Returns the number of files (and folders) that could
    // not be; their temporary files are removed.
    int Commit();

private:
    struct Pending {
        QByteArray temp, target;
    };
    std::vector<Pending> pending_;
    qint64 pendingBytes_ = 0;
};

// One file copied onto `target` at once: a batch of one, committed.
FileCopyResult CopyFileWithProgress(const QString &source, const QString &target,
                                    const FileCopyProgress &progress = {});

}   // namespace lhj
