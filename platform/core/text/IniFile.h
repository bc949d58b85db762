#pragma once
// Settings files: [section] / key=value, read and written item by item.
#include <QString>

namespace lhj {

// Missing file, section or key reads as the empty text. Values read back exactly.
// A file that is not valid UTF-8 is read as GBK.
QString ReadIniItem(const QString &file, const QString &section, const QString &key);
// Changes only its own line (creating file, section or key), keeps all other lines, replaces
// the file atomically and writes UTF-8. A section, key or value holding CR, LF or NUL is
// refused. Returns whether the file now holds the value.
bool WriteIniItem(const QString &file, const QString &section, const QString &key, const QString &value);

}  // namespace lhj
