#pragma once
// Password hashing and the byte cipher of the remembered password (libsodium).
#include <QByteArray>
#include <QString>

namespace lhj {

// Every stored password hash starts with this marker (Argon2id in libsodium's text form).
inline constexpr char PasswordHashMarker[] = "$argon2id$";

// The stored form of a password: an Argon2id hash with a random salt, as text. The empty text
// when the hash could not be computed (never store that).
QString HashPassword(const QString &password);
// True when `stored` is a well-formed Argon2id hash text (and not a plain password).
bool IsPasswordHash(const QString &stored);
// Checks a typed password against a stored value: hash verification for a stored hash, text
// equality for a plain password kept from an older file.
bool VerifyPassword(const QString &password, const QString &stored);

// Authenticated encryption of bytes under a pass phrase: the key is derived with Argon2id from
// the pass phrase and a random salt kept in the result, together with the nonce. Empty input
// gives empty output. The empty result when encryption failed.
QByteArray EncryptBytes(const QByteArray &plain, const QString &passPhrase);
// The bytes that EncryptBytes was given, or the empty result when `cipher` does not decrypt
// (damaged, another pass phrase, another format).
QByteArray DecryptBytes(const QByteArray &cipher, const QString &passPhrase);

// The remembered password of pass.dat. Where a desktop keyring answers (security/Keyring.h), the
// bytes are sealed under a random key kept in the keyring, so that the program folder alone
// does not give them away; otherwise they are EncryptBytes under `passPhrase`. Empty input gives
// empty output.
QByteArray SealRememberedPassword(const QByteArray &plain, const QString &passPhrase);
// The bytes sealed in either form, or the empty result when they do not open (damaged, another
// pass phrase, a keyring key that is gone or a keyring that does not answer).
QByteArray OpenRememberedPassword(const QByteArray &sealed, const QString &passPhrase);
// Removes the keyring key of bytes sealed in the keyring form, once no file holds them.
void ForgetRememberedKey(const QByteArray &sealed);

// Tests only: switches hashing and key derivation to libsodium's minimum costs, so that a test
// run does not spend a tenth of a second on every login. The program never calls it.
void UseMinimumHashCostsForTests(bool minimum = true);

}   // namespace lhj
