#pragma once
// Folders for copies that must never leave half a result: comparing paths canonically, making
// and checking folders, a private folder made beside another, swapping two folders in one step.
#include <QString>

namespace lhj {

// The folder part of a normalised path ("/a/b" for "/a/b/c"; "/" for "/c").
QString ParentFolderOf(const QString &path);
// The canonical form of a path that need not exist yet: its longest existing part with every
// link resolved, followed by the rest as written. The empty text for a path that is not usable.
QString CanonicalPathOf(const QString &path);
// Whether `path` is `folder` itself or lies somewhere below it, compared canonically.
bool IsSameOrInside(const QString &path, const QString &folder);
// Makes the folder, with its missing parents when `withParents`; new folders get the permission
// bits `mode` (less the umask). True when the path is then a real folder (a link to one is not).
bool MakeFolder(const QString &path, unsigned mode = 0777, bool withParents = false);
// A new, empty folder of mode 0700 beside `path`, named after it ("/p/data" gives
// "/p/data.<tag>-XXXXXX"); the empty text when it cannot be made.
QString MakeFolderBeside(const QString &path, const QString &tag);
// Swaps the two folders (or files) in one step: there is no moment at which either name is
// missing. False, and nothing changed, when the file system cannot do it.
bool ExchangePaths(const QString &a, const QString &b);
// Puts the folder's entries (new names, renames) on disk; false when that fails.
bool SyncFolder(const QString &path);

}   // namespace lhj
