#include "text/Paths.h"

#include <QDir>

namespace lhj {

QString NormalizePath(const QString &path) {
    QString result = path;
    result.replace(u'\\', u'/');
    // "dir/" + "/name" names the same file as "dir/name": keep one separator.
    qsizetype out = 0;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result.at(i) == u'/' && out > 0 && result.at(out - 1) == u'/') continue;
        result[out++] = result.at(i);
    }
    result.truncate(out);
    return result;
}

QString JoinPath(const QString &dir, const QString &rest) { return NormalizePath(dir + rest); }

bool IsUsablePath(const QString &path) { return !path.isEmpty() && QDir::isAbsolutePath(NormalizePath(path)); }

}   // namespace lhj
