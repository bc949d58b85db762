#pragma once
// The desktop keyring behind a small seam. The program keeps there the key that protects
// pass.dat, so that a copy of the program folder alone does not give the remembered password
// away. Tests put a keyring of their own in place: none of them needs a running one.
#include <QByteArray>
#include <optional>

namespace lhj {

class Keyring {
public:
    virtual ~Keyring() = default;
    // Keeps `secret` under `id`; false when no keyring answers or it refuses.
    virtual bool Store(const QByteArray &id, const QByteArray &secret) = 0;
    // The secret kept under `id`; nothing when there is none or no keyring answers.
    virtual std::optional<QByteArray> Lookup(const QByteArray &id) = 0;
    virtual void Remove(const QByteArray &id) = 0;
};

// The Secret Service of the desktop session (libsecret). Where there is no session bus, or no
// keyring on it, every call fails at once; a keyring that does not answer within a few seconds
// (a hung service, an unlock prompt left open) is given up, so nothing waits without end.
Keyring &SecretServiceKeyring();

// The keyring in use: the Secret Service, or the one a test set.
Keyring &TheKeyring();
// Tests only: puts `keyring` in use (nullptr: the Secret Service again); returns the one before.
Keyring *SetKeyringForTests(Keyring *keyring);

}   // namespace lhj
