#pragma once
#include <QString>

namespace lhj {

// Every path the program uses passes through here: "\" becomes "/" (and a run of separators
// becomes one) so that paths joined with either separator name the same file.
QString NormalizePath(const QString &path);
// `dir` followed directly by `rest` (which usually starts with a separator), normalised.
QString JoinPath(const QString &dir, const QString &rest);
// A usable path: a non-empty absolute path.
bool IsUsablePath(const QString &path);
// The folder of the running executable, without a trailing separator, known before any Qt
// application object exists: from /proc/self/exe, else from `argv0` (main's argv[0]) taken from
// the current folder.
QString ExecutableFolder(const char *argv0);

}   // namespace lhj
