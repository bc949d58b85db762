#pragma once
// The remembered password of the login: pass.dat beside the program, holding the cipher of the
// password (or nothing when none is remembered).
#include <QByteArray>
#include <QString>

namespace lhj {

// ProgramDirectory + "\pass.dat".
QString RememberedPasswordFile();
// pass.dat's bytes when it is a regular file (a FIFO or a device in its place gives nothing).
QByteArray ReadRememberedPasswordFile();
// Replaces pass.dat with the bytes (SealRememberedPassword's) through ReplaceFileDurably, mode
// 0600; false when it could not (the old file then stays). Empty bytes forget the password as
// ForgetRememberedPassword does. The keyring keeps only the key of what the file now holds.
bool WriteRememberedPassword(const QByteArray &bytes);
// No password stays remembered on disk: pass.dat becomes an empty file (replaced atomically), or
// where no file can be made beside it, it is emptied in place, or else removed. True when one
// of them worked (or there was no pass.dat).
bool ForgetRememberedPassword();

}   // namespace lhj
