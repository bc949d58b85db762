#include "files/FileCopy.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/Folders.h"
#include "text/Paths.h"

namespace lhj {

namespace {

constexpr qint64 kChunkBytes = 1 << 20;

// One chunk from `in` to `out`: in the kernel while it can (copy_file_range), else through a
// buffer. Returns the bytes copied, 0 at the end of the source, -1 on an error.
qint64 CopyChunk(int in, int out, bool &inKernel, std::vector<char> &buffer) {
    while (inKernel) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(kChunkBytes), 0);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        // Not offered for these files (another file system, an old kernel): the buffer does it.
        if (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL) return -1;
        inKernel = false;
    }
    if (buffer.empty()) buffer.resize(size_t(kChunkBytes));
    ssize_t n;
    do {
        n = ::read(in, buffer.data(), buffer.size());
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return n;
    for (ssize_t written = 0; written < n;) {
        const ssize_t w = ::write(out, buffer.data() + written, size_t(n - written));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return -1;
        written += w;
    }
    return n;
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}   // namespace

FileCopyBatch::~FileCopyBatch() {
    for (const Pending &p : pending_) ::unlink(p.temp.constData());
}

FileCopyResult FileCopyBatch::Copy(const QString &source, const QString &target, const FileCopyProgress &progress) {
    const QString targetPath = NormalizePath(target);
    // Non-blocking, so that a pipe in place of the source cannot hang the open.
    Descriptor in{::open(QFile::encodeName(NormalizePath(source)).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat info {};
    if (in.fd < 0 || ::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode)) return FileCopyResult::Failed;
    struct stat existing {};
    if (::lstat(QFile::encodeName(targetPath).constData(), &existing) == 0 && S_ISDIR(existing.st_mode))
        return FileCopyResult::Failed;

    QByteArray temp = QFile::encodeName(JoinPath(ParentFolderOf(targetPath), QStringLiteral("/.lhj-copy-XXXXXX")));
    Descriptor out{::mkostemp(temp.data(), O_CLOEXEC)};
    if (out.fd < 0) return FileCopyResult::Failed;
    auto give = [&temp](FileCopyResult result) {
        ::unlink(temp.constData());
        return result;
    };
    const auto report = [&progress](qint64 transferred, qint64 size) {
        return progress && progress(transferred, size);
    };

    const qint64 size = info.st_size;
    if (::fchmod(out.fd, info.st_mode & 0777) != 0) return give(FileCopyResult::Failed);
    if (report(0, size)) return give(FileCopyResult::Cancelled);
    bool inKernel = true;
    std::vector<char> buffer;
    qint64 copied = 0;
    for (;;) {
        const qint64 n = CopyChunk(in.fd, out.fd, inKernel, buffer);
        if (n < 0) return give(FileCopyResult::Failed);
        if (n == 0) break;
        copied += n;
        if (copied < size && report(copied, size)) return give(FileCopyResult::Cancelled);
    }
    // The last call says the file is complete: its size is what was copied (a source that grew
    // or shrank meanwhile gives its size at the end). An empty file has had its one call.
    if ((size != 0 || copied != 0) && report(copied, copied)) return give(FileCopyResult::Cancelled);
    const int closed = ::close(out.fd);
    out.fd = -1;
    if (closed != 0) return give(FileCopyResult::Failed);
    pending_.push_back({temp, QFile::encodeName(targetPath)});
    pendingBytes_ += copied;
    return FileCopyResult::Copied;
}

int FileCopyBatch::Commit() {
    if (pending_.empty()) return 0;
    // One file: its own sync. More: one sync of the whole file system, which costs about what
    // syncing a single file does.
    Descriptor any{::open(pending_.front().temp.constData(), O_RDONLY | O_CLOEXEC)};
    const bool synced = any.fd >= 0 && (pending_.size() == 1 ? ::fsync(any.fd) : ::syncfs(any.fd)) == 0;
    int failures = 0;
    std::vector<QString> folders;
    for (const Pending &p : pending_) {
        if (!synced || ::rename(p.temp.constData(), p.target.constData()) != 0) {
            ::unlink(p.temp.constData());
            ++failures;
            continue;
        }
        const QString folder = ParentFolderOf(QFile::decodeName(p.target));
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    pending_.clear();
    pendingBytes_ = 0;
    for (const QString &folder : folders) failures += SyncFolder(folder) ? 0 : 1;
    return failures;
}

FileCopyResult CopyFileWithProgress(const QString &source, const QString &target, const FileCopyProgress &progress) {
    FileCopyBatch batch;
    const FileCopyResult result = batch.Copy(source, target, progress);
    if (result != FileCopyResult::Copied) return result;
    return batch.Commit() == 0 ? FileCopyResult::Copied : FileCopyResult::Failed;
}

}   // namespace lhj
