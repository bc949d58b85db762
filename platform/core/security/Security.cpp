/*
 * Hashes login passwords and seals small byte arrays, using libsodium throughout. EncryptBytes and
 * DecryptBytes work under a key derived from a pass phrase, with all that is needed to derive it
 * again, except the phrase, in the header. SealRememberedPassword prefers a random key kept in the
 * keyring and falls back to EncryptBytes; OpenRememberedPassword tells the two forms apart by
 * their magic. Failures come back as an empty string or array, which is why empty input is refused
 * for sealing.
 */
#include "security/Security.h"

#include <array>
#include <cstring>
#include <sodium.h>

#include "security/Keyring.h"

namespace lhj {

namespace {

// Affects only what is written from now on: DecryptBytes accepts the whole range between the two
// settings, so data sealed under either one opens under the other.
bool g_minimumCosts = false;

unsigned long long OpsLimit() {
    return g_minimumCosts ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
}

size_t MemLimit() {
    return g_minimumCosts ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
}

// Runs sodium_init once, on first use, and remembers the outcome. It returns 1 when the library
// was already initialised, hence the test for >= 0.
bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Cipher layout: magic, Argon2id costs (ops, memory in KiB, little endian), salt, nonce, box.
constexpr char kMagic[4] = {'L', 'H', 'J', '1'};
constexpr int kCostBytes = 8;
// 4 + 8 + 16 + 24 = 52 bytes. The box adds a 16-byte tag, so 10 plain bytes become 78.
constexpr int kHeaderBytes = int(sizeof kMagic) + kCostBytes + crypto_pwhash_SALTBYTES + crypto_secretbox_NONCEBYTES;

// Lowest byte first on every machine: 65536 (64 MiB in KiB) is stored as 0, 0, 1, 0.
void PutUint32(unsigned char *out, quint32 value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

quint32 GetUint32(const unsigned char *in) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) value |= quint32(in[i]) << (8 * i);
    return value;
}

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// The same phrase, salt and both costs must come together again to give the same key. False when
// the hash cannot run, for instance for lack of memory.
bool DeriveKey(Key &key, const QString &passPhrase, const unsigned char *salt, unsigned long long ops, size_t mem) {
    const QByteArray phrase = passPhrase.toUtf8();
    return crypto_pwhash(key.data(), key.size(), phrase.constData(), phrase.size(), salt, ops, mem,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

// The keyring form: magic, the id of its key in the keyring, nonce, box. The key is random and
// lives only in the keyring.
constexpr char kKeyringMagic[4] = {'L', 'H', 'J', 'K'};
constexpr int kKeyIdBytes = 16;
// 4 + 16 + 24 = 44 bytes; there are no costs or salt, because this key is not derived from
// anything.
constexpr int kKeyringHeaderBytes = int(sizeof kKeyringMagic) + kKeyIdBytes + crypto_secretbox_NONCEBYTES;

// Strictly longer than header and tag, so at least one plain byte is inside. A cut-off keyring
// form gives false and goes on to DecryptBytes, which rejects it by its length or its magic.
bool IsKeyringForm(const QByteArray &sealed) {
    return sealed.size() > kKeyringHeaderBytes + int(crypto_secretbox_MACBYTES) &&
           std::memcmp(sealed.constData(), kKeyringMagic, sizeof kKeyringMagic) == 0;
}

QByteArray KeyIdOf(const QByteArray &sealed) { return sealed.mid(sizeof kKeyringMagic, kKeyIdBytes); }

}   // namespace

void UseMinimumHashCostsForTests(bool minimum) { g_minimumCosts = minimum; }

// The result carries its own costs and a random salt, so hashing one password twice gives two
// different texts; compare with VerifyPassword, not with ==. Empty on failure, which a caller must
// check before storing it.
QString HashPassword(const QString &password) {
    if (!SodiumReady()) return QString();
    const QByteArray plain = password.toUtf8();
    char out[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(out, plain.constData(), plain.size(), OpsLimit(), MemLimit()) != 0) return QString();
    const QString text = QString::fromLatin1(out);
    return text.startsWith(QLatin1String(PasswordHashMarker)) ? text : QString();
}

bool IsPasswordHash(const QString &stored) {
    if (!stored.startsWith(QLatin1String(PasswordHashMarker)) || !SodiumReady()) return false;
    const QByteArray text = stored.toLatin1();
    // The limit counts the closing zero, so the longest accepted text is one character shorter.
    if (text.size() >= crypto_pwhash_argon2id_STRBYTES) return false;
    // needs_rehash parses the whole text (costs, salt and hash) and gives -1 when it is malformed.
    return crypto_pwhash_argon2id_str_needs_rehash(text.constData(), OpsLimit(), MemLimit()) != -1;
}

bool VerifyPassword(const QString &password, const QString &stored) {
    if (!IsPasswordHash(stored)) return password == stored;
    const QByteArray hash = stored.toLatin1();
    const QByteArray plain = password.toUtf8();
    return crypto_pwhash_argon2id_str_verify(hash.constData(), plain.constData(), plain.size()) == 0;
}

// Salt and nonce are drawn anew on each call, so equal input gives different output. The costs go
// into the header as used, which lets DecryptBytes derive the key whatever the current setting is.
QByteArray EncryptBytes(const QByteArray &plain, const QString &passPhrase) {
    if (plain.isEmpty() || !SodiumReady()) return QByteArray();
    QByteArray out(kHeaderBytes + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto *p = reinterpret_cast<unsigned char *>(out.data());
    std::memcpy(p, kMagic, sizeof kMagic);
    const unsigned long long ops = OpsLimit();
    const size_t mem = MemLimit();
    PutUint32(p + 4, quint32(ops));
    PutUint32(p + 8, quint32(mem / 1024));
    unsigned char *salt = p + sizeof kMagic + kCostBytes;
    unsigned char *nonce = salt + crypto_pwhash_SALTBYTES;
    randombytes_buf(salt, crypto_pwhash_SALTBYTES);
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    Key key;
    if (!DeriveKey(key, passPhrase, salt, ops, mem)) return QByteArray();
    const int rc = crypto_secretbox_easy(p + kHeaderBytes, reinterpret_cast<const unsigned char *>(plain.constData()),
                                         plain.size(), nonce, key.data());
    sodium_memzero(key.data(), key.size());
    return rc == 0 ? out : QByteArray();
}

QByteArray DecryptBytes(const QByteArray &cipher, const QString &passPhrase) {
    if (cipher.size() <= kHeaderBytes + int(crypto_secretbox_MACBYTES) || !SodiumReady()) return QByteArray();
    const auto *p = reinterpret_cast<const unsigned char *>(cipher.constData());
    if (std::memcmp(p, kMagic, sizeof kMagic) != 0) return QByteArray();
    // The costs come from the file; only those this program writes are accepted, so a damaged
    // or foreign file cannot make start-up spend unbounded time or memory.
    const unsigned long long ops = GetUint32(p + 4);
    // Widened before the multiplication: in 32 bits a damaged field of 4194312 KiB would wrap
    // round to 8192 bytes and pass the range check below.
    const size_t mem = size_t(GetUint32(p + 8)) * 1024;
    if (ops < crypto_pwhash_argon2id_OPSLIMIT_MIN || ops > crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE ||
        mem < crypto_pwhash_argon2id_MEMLIMIT_MIN || mem > crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE)
        return QByteArray();
    const unsigned char *salt = p + sizeof kMagic + kCostBytes;
    const unsigned char *nonce = salt + crypto_pwhash_SALTBYTES;
    Key key;
    if (!DeriveKey(key, passPhrase, salt, ops, mem)) return QByteArray();
    const qsizetype boxBytes = cipher.size() - kHeaderBytes;
    QByteArray plain(boxBytes - crypto_secretbox_MACBYTES, '\0');
    // The tag is checked before anything is decrypted, so a wrong pass phrase or a changed byte in
    // the box ends in an empty result, not in garbage.
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), p + kHeaderBytes,
                                              boxBytes, nonce, key.data());
    sodium_memzero(key.data(), key.size());
    return rc == 0 ? plain : QByteArray();
}

// Each call makes a new id and key. The key of an earlier sealed array stays in the keyring until
// ForgetRememberedKey is called with that array, so the old bytes are needed for the clean-up.
QByteArray SealRememberedPassword(const QByteArray &plain, const QString &passPhrase) {
    if (plain.isEmpty() || !SodiumReady()) return QByteArray();
    QByteArray out(kKeyringHeaderBytes + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto *p = reinterpret_cast<unsigned char *>(out.data());
    std::memcpy(p, kKeyringMagic, sizeof kKeyringMagic);
    unsigned char *id = p + sizeof kKeyringMagic;
    unsigned char *nonce = id + kKeyIdBytes;
    randombytes_buf(id, kKeyIdBytes);
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    Key key;
    crypto_secretbox_keygen(key.data());
    QByteArray keyBytes(reinterpret_cast<const char *>(key.data()), qsizetype(key.size()));
    // The key is stored before the box is made: if the keyring refuses, no box exists that nobody
    // could open. The id is read back from the header, which must be filled by now.
    const bool kept = TheKeyring().Store(KeyIdOf(out), keyBytes);
    const int rc = kept ? crypto_secretbox_easy(p + kKeyringHeaderBytes,
                                                reinterpret_cast<const unsigned char *>(plain.constData()),
                                                plain.size(), nonce, key.data())
                        : -1;
    sodium_memzero(key.data(), key.size());
    sodium_memzero(keyBytes.data(), keyBytes.size());
    if (rc == 0) return out;
    // Without a box the stored key would serve nothing, so it is taken out again.
    if (kept) TheKeyring().Remove(KeyIdOf(out));
    return EncryptBytes(plain, passPhrase);   // no keyring: the form under the pass phrase
}

// Data of the keyring form opens only with its key from the keyring; when that is missing the
// result is empty and the pass phrase is not tried.
QByteArray OpenRememberedPassword(const QByteArray &sealed, const QString &passPhrase) {
    if (!IsKeyringForm(sealed)) return DecryptBytes(sealed, passPhrase);
    if (!SodiumReady()) return QByteArray();
    std::optional<QByteArray> key = TheKeyring().Lookup(KeyIdOf(sealed));
    // The size must match exactly, because the call below reads 32 key bytes whatever the array
    // holds.
    if (!key || key->size() != crypto_secretbox_KEYBYTES) return QByteArray();
    const auto *p = reinterpret_cast<const unsigned char *>(sealed.constData());
    const qsizetype boxBytes = sealed.size() - kKeyringHeaderBytes;
    QByteArray plain(boxBytes - crypto_secretbox_MACBYTES, '\0');
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), p + kKeyringHeaderBytes,
                                              boxBytes, p + sizeof kKeyringMagic + kKeyIdBytes,
                                              reinterpret_cast<const unsigned char *>(key->constData()));
    sodium_memzero(key->data(), key->size());
    return rc == 0 ? plain : QByteArray();
}

// Does nothing for the pass-phrase form, which has no key in the keyring. Afterwards the sealed
// bytes can no longer be opened, if the keyring carried out the removal.
void ForgetRememberedKey(const QByteArray &sealed) {
    if (IsKeyringForm(sealed)) TheKeyring().Remove(KeyIdOf(sealed));
}

}   // namespace lhj
