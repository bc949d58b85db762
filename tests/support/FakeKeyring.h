#pragma once
// A keyring in memory for tests, put in place of the one in use while it lives (make it after
// the test's program fixture, whose run-state reset puts NoKeyring in place). `answers` false
// behaves as a desktop without a keyring (every call fails).
#include <QByteArray>
#include <QMap>

#include "security/Keyring.h"

namespace lhj::test {

class FakeKeyring : public Keyring {
public:
    explicit FakeKeyring(bool answers = true) : answers(answers), before_(SetKeyringForTests(this)) {}
    ~FakeKeyring() override { SetKeyringForTests(before_); }
    FakeKeyring(const FakeKeyring &) = delete;
    FakeKeyring &operator=(const FakeKeyring &) = delete;

    bool Store(const QByteArray &id, const QByteArray &secret) override {
        if (answers) secrets.insert(id, secret);
        return answers;
    }
    std::optional<QByteArray> Lookup(const QByteArray &id) override {
        if (!answers || !secrets.contains(id)) return std::nullopt;
        return secrets.value(id);
    }
    void Remove(const QByteArray &id) override {
        if (answers) secrets.remove(id);
    }

    bool answers;
    QMap<QByteArray, QByteArray> secrets;

private:
    Keyring *before_;
};

// A desktop without a keyring: what the program tests run with, so that none of them reaches
// the keyring of the desktop the tests run on.
inline Keyring &NoKeyring() {
    static struct None : Keyring {
        bool Store(const QByteArray &, const QByteArray &) override { return false; }
        std::optional<QByteArray> Lookup(const QByteArray &) override { return std::nullopt; }
        void Remove(const QByteArray &) override {}
    } none;
    return none;
}

}   // namespace lhj::test
