/*
 * Wraps path comparison and folder system calls, keeping no state between calls and reporting
 * failure as false or an empty text. Paths are normalised first and encoded to the file system's
 * bytes for the system calls. ParentFolderOf is the step by which CanonicalPathOf and MakeFolder
 * climb towards the root, and IsSameOrInside rests on CanonicalPathOf.
 */
#include "files/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/Paths.h"

namespace lhj {

QString ParentFolderOf(const QString &path) {
    const QString normal = NormalizePath(path);
    const qsizetype slash = normal.lastIndexOf(u'/');
    // A bare name has no parent and gives the empty text, while "/" gives itself; callers that
    // climb test for both to stop.
    if (slash < 0) return QString();
    return slash == 0 ? QStringLiteral("/") : normal.left(slash);
}

QString CanonicalPathOf(const QString &path) {
    if (!IsUsablePath(path)) return QString();
    const QString cleaned = QDir::cleanPath(NormalizePath(path));
    // Up to the longest part that exists, which the file system resolves; the rest as written.
    QString existing = cleaned;
    QString rest;
    // With /a/link pointing to /b and no x in it, "/a/link/x/y" moves "/y" and then "/x" into
    // rest, resolves /a/link and gives "/b/x/y".
    for (;;) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty()) return rest.isEmpty() ? canonical : JoinPath(canonical, rest);
        const QString parent = ParentFolderOf(existing);
        if (parent.isEmpty() || parent == existing) return cleaned;
        // The part moved keeps its leading slash: "/a/b" with parent "/a" gives "/b", and "/x"
        // under the root is taken from 0.
        rest = existing.mid(parent.size() == 1 ? 0 : parent.size()) + rest;
        existing = parent;
    }
}

bool IsSameOrInside(const QString &path, const QString &folder) {
    const QString p = CanonicalPathOf(path);
    const QString f = CanonicalPathOf(folder);
    if (p.isEmpty() || f.isEmpty()) return false;
    if (p == f || f == QStringLiteral("/")) return true;
    // The added slash keeps "/data2" from counting as inside "/data".
    return p.startsWith(f + u'/');
}

bool MakeFolder(const QString &path, unsigned mode, bool withParents) {
    const QString normal = NormalizePath(path);
    const QByteArray name = QFile::encodeName(normal);
    struct stat info {};
    if (withParents && ::lstat(name.constData(), &info) != 0) {
        // Missing parents are made with 0777 less the umask; `mode` applies to the last folder
        // only.
        const QString parent = ParentFolderOf(normal);
        if (!parent.isEmpty() && parent != normal && !MakeFolder(parent, 0777, true)) return false;
    }
    // EEXIST is accepted here because the lstat below decides: an existing file or link still
    // gives false.
    if (::mkdir(name.constData(), mode_t(mode & 0777)) != 0 && errno != EEXIST) return false;
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

QString MakeFolderBeside(const QString &path, const QString &tag) {
    // mkdtemp writes the final name over the X's, so the pattern is a writable buffer and is read
    // back afterwards.
    QByteArray pattern = QFile::encodeName(NormalizePath(path) + u'.' + tag + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(pattern.data())) return QString();
    return QFile::decodeName(pattern);
}

bool ExchangePaths(const QString &a, const QString &b) {
    // RENAME_EXCHANGE needs both paths to exist and to lie on one file system.
    return ::renameat2(AT_FDCWD, QFile::encodeName(NormalizePath(a)).constData(), AT_FDCWD,
                       QFile::encodeName(NormalizePath(b)).constData(), RENAME_EXCHANGE) == 0;
}

bool SyncFolder(const QString &path) {
    const int fd = ::open(QFile::encodeName(NormalizePath(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}   // namespace lhj
