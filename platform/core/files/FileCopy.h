#pragma once
// The file-copy service: one file copied onto a path, with progress calls that can cancel it.
#include <QString>
#include <QtGlobal>
#include <functional>

namespace lhj {

// Called while a file is copied with the bytes copied so far and the file's size; returning 1
// cancels the copy, 0 lets it go on.
using FileCopyProgress = std::function<int(qint64 transferred, qint64 size)>;

enum class FileCopyResult { Copied, Cancelled, Failed };

// Copies the regular file `source` onto the path `target`, replacing a file that is there. The
// bytes go to a temporary file in the target's folder, which is synced to disk and then renamed
// into place (the folder synced after the rename), so that the target is always either what it
// was or the whole new file. The new file has the source's permission bits.
// `progress` is called with (0, size) first, after each chunk, and last with transferred = size;
// an empty file gives the one call (0, 0). A source that is not a regular file (a folder, a
// device, a pipe) fails, and so does a target that is a folder. Cancelled or failed: the
// temporary file is removed and the target is untouched.
FileCopyResult CopyFileWithProgress(const QString &source, const QString &target,
                                    const FileCopyProgress &progress = {});

}   // namespace lhj
