/*
 * Gives paths one spelling by editing their text; joining, checking and finding the executable's
 * folder all go through the same normaliser.
 */
#include "text/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lhj {

QString NormalizePath(const QString &path) {
    QString result = path;
    result.replace(u'\\', u'/');
    // "dir/" + "/name" names the same file as "dir/name": keep one separator.
    qsizetype out = 0;
    // Compacts in place: out never passes i, so no unread character is overwritten; "a//b" ends as
    // "a/b".
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result.at(i) == u'/' && out > 0 && result.at(out - 1) == u'/') continue;
        result[out++] = result.at(i);
    }
    result.truncate(out);
    return result;
}

// Adds no separator itself: "a" and "b" give "ab".
QString JoinPath(const QString &dir, const QString &rest) { return NormalizePath(dir + rest); }

bool IsUsablePath(const QString &path) { return !path.isEmpty() && QDir::isAbsolutePath(NormalizePath(path)); }

QString ExecutableFolder(const char *argv0) {
    // Empty when the link cannot be read, which selects argv0 below.
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QFileInfo info(executable.isEmpty() ? QFile::decodeName(argv0 ? argv0 : "") : executable);
    return NormalizePath(info.absolutePath());
}

}   // namespace lhj
