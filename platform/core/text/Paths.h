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

}   // namespace lhj
