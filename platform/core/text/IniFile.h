#pragma once
// Settings files: [section] / key=value, read and written item by item.
#include <QString>

namespace lhj {

// Missing file, section or key reads as the empty text. Values read back exactly: the value is
// everything after the first "=" of the key's line (no trimming, no quoting).
// A file that is not valid UTF-8 is read as GBK (files kept from the Windows program). Only a
// regular file (after following a link) of at most 1 MiB is read: anything else reads as empty.
// Matching is exact and case-sensitive; only blanks around a "[section]" line and around the
// key text before "=" are ignored. The first line of the key in a section of that name counts.
QString ReadIniItem(const QString &file, const QString &section, const QString &key);
// Changes only its own line (creating file, section or key), keeps all other lines byte for
// byte (a GBK file is rewritten as UTF-8 with its lines kept), replaces the file durably
// (ReplaceFileDurably: on a failed write the old file stays), mode 0600, and writes UTF-8. A new key goes after the last item of
// the first section of that name, a new section at the end; CRLF files get CRLF lines.
// Refused (false, nothing changed): a section, key or value holding CR, LF or NUL, or text
// that UTF-8 cannot hold; an empty key, a key holding "=", with blanks around it or starting
// with "["; a file that cannot be read (see above). Returns whether the file now holds the value
// (true also when it already did).
bool WriteIniItem(const QString &file, const QString &section, const QString &key, const QString &value);

}   // namespace lhj
