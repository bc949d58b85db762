#include "text/DurableFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lhj {

namespace {

ReplaceStep g_failingStep = ReplaceStep::None;

bool Fails(ReplaceStep step) { return g_failingStep == step; }

QString SystemError(const char *what, int error) {
    return QString::fromUtf8(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

bool SetError(QString *error, const char *what, int code = errno) {
    if (error) *error = SystemError(what, code);
    return false;
}

// The file a replace writes: the target of a link that names an existing file, else the path.
QByteArray ReplacedFile(const QByteArray &path) {
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
}

bool WriteAll(int fd, const QByteArray &bytes) {
    if (Fails(ReplaceStep::Write)) {
        errno = ENOSPC;
        return false;
    }
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

// Creates a new temporary file beside `target` ("." + name + ".XXXXXX"), never following a link.
int CreateTemporary(const QByteArray &target, FileMode mode, QByteArray &temp) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash >= 0 ? target.left(slash + 1) : QByteArray();
    const QByteArray name = target.mid(slash + 1);
    const mode_t permissions = mode == FileMode::Private ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder + '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The folder's entries on disk (files/Folders.h has the same for the layers above; the settings
// reader below them cannot use it).
bool SyncParentFolder(const QString &path) {
    if (Fails(ReplaceStep::FolderSync)) {
        errno = EIO;
        return false;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    errno = code;
    return synced;
}

}   // namespace

void FailReplaceStepForTests(ReplaceStep step) { g_failingStep = step; }

bool ReplaceFileDurably(const QString &path, const QByteArray &bytes, FileMode mode, QString *error) {
    const QByteArray target = ReplacedFile(QFile::encodeName(path));
    struct stat st;
    if (::stat(target.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return SetError(error, "not a regular file", EINVAL);

    QByteArray temp;
    int fd = CreateTemporary(target, mode, temp);
    if (fd < 0) return SetError(error, "cannot create a temporary file");
    // Whatever fails before the rename, the temporary file goes and the old file stays.
    const auto abandon = [&](const char *what, int code) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.constData());
        return SetError(error, what, code);
    };
    // Private files are 0600 whatever the umask; documents keep what the umask gave them.
    if (mode == FileMode::Private && ::fchmod(fd, 0600) != 0) return abandon("cannot set the file mode", errno);
    if (!WriteAll(fd, bytes)) return abandon("cannot write", errno);
    if (Fails(ReplaceStep::Sync) || ::fsync(fd) != 0)
        return abandon("cannot sync", Fails(ReplaceStep::Sync) ? EIO : errno);
    // The size on disk must be the size meant: a write that a full disk cut short is caught here
    // even where the calls above reported success.
    if (::fstat(fd, &st) != 0 || st.st_size != bytes.size()) return abandon("the file was not written whole", ENOSPC);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("cannot close", errno);
    if (Fails(ReplaceStep::Rename) || ::rename(temp.constData(), target.constData()) != 0)
        return abandon("cannot rename", Fails(ReplaceStep::Rename) ? EIO : errno);
    if (!SyncParentFolder(QFileInfo(QFile::decodeName(target)).absolutePath()))
        return SetError(error, "cannot sync the folder");
    return true;
}

bool IsRegularFile(const QString &path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

FileRead ReadRegularFile(const QString &path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0) return {errno == ENOENT ? FileRead::Missing : FileRead::Refused, {}};
    // Checked before the open too: opening a device can have effects of its own.
    if (!S_ISREG(st.st_mode)) return {FileRead::Refused, {}};
    // Non-blocking: should a FIFO have been put in its place meanwhile, the open never waits.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {errno == ENOENT ? FileRead::Missing : FileRead::Refused, {}};
    FileRead result{FileRead::Refused, {}};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        QByteArray bytes;
        char buffer[16384];
        bool ok = true;
        while (ok) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            if (bytes.size() + n > maxBytes)
                ok = false;
            else
                bytes.append(buffer, n);
        }
        if (ok) result = {FileRead::Read, bytes};
    }
    ::close(fd);
    return result;
}

}   // namespace lhj
