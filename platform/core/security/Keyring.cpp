/*
 * Keeps small binary secrets in the desktop keyring through libsecret, without letting a silent
 * keyring block the caller for long. Store, Lookup and Remove each wrap one blocking libsecret
 * call in a lambda and pass it to RunWithDeadline, which runs it on its own thread and reports
 * failure as an empty optional. Callers reach the keyring through TheKeyring, which prefers the
 * one set by a test.
 */
#include "security/Keyring.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

// GLib's headers use "signals" as a name: Qt's keyword macro must not reach them.
#undef signals
#include <libsecret/secret.h>

namespace lhj {

namespace {

using namespace std::chrono_literals;

// Long enough for a keyring that answers, short enough that a hung one does not stall the login.
constexpr auto kAnswerTime = 5s;

// Static because the detached threads use the pointer, perhaps after the caller has returned.
// Stored keys are found by this name and attribute: after a change of either, earlier ones are no
// longer found.
const SecretSchema *RememberedKeySchema() {
    static const SecretSchema schema = [] {
        // Zeroed, so the attribute list ends at the first entry without a name.
        SecretSchema s{};
        s.name = "org.lanhengji.RememberedPassword";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"pass-dat", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

// One libsecret call on a thread of its own, waited for at most kAnswerTime; then it is
// cancelled and counts as failed. The thread keeps what it needs, so a call that ignores the
// cancel cannot reach freed memory.
struct Call {
    // Guards done and result; the cancellable is used without it.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::optional<QByteArray> result;
    GCancellable *cancellable = g_cancellable_new();
    ~Call() { g_object_unref(cancellable); }
};

// The thread and the caller share the Call, and whichever lets go last frees it. A call that hangs
// costs the caller up to 6 seconds: 5 for the answer, then 1 more after the cancel. An answer that
// arrives in that last second is still returned.
std::optional<QByteArray> RunWithDeadline(std::function<std::optional<QByteArray>(GCancellable *)> work) {
    auto call = std::make_shared<Call>();
    std::thread([call, work = std::move(work)] {
        std::optional<QByteArray> result = work(call->cancellable);
        std::lock_guard lock(call->mutex);
        call->result = std::move(result);
        call->done = true;
        call->finished.notify_all();
    }).detach();
    std::unique_lock lock(call->mutex);
    if (!call->finished.wait_for(lock, kAnswerTime, [&] { return call->done; })) {
        g_cancellable_cancel(call->cancellable);
        call->finished.wait_for(lock, 1s, [&] { return call->done; });
        if (!call->done) return std::nullopt;
    }
    return call->result;
}

class SecretService : public Keyring {
public:
    bool Store(const QByteArray &id, const QByteArray &secret) override {
        // libsecret takes a password as zero-terminated text, and a random key may hold zero
        // bytes, so it travels as Base64.
        const QByteArray text = secret.toBase64();
        // Captures by value: the thread can outlive this call and the caller's arrays.
        return RunWithDeadline([id, text](GCancellable *cancellable) -> std::optional<QByteArray> {
                   GError *error = nullptr;
                   const gboolean stored = secret_password_store_sync(
                       RememberedKeySchema(), SECRET_COLLECTION_DEFAULT, "岚衡记 记住密码", text.constData(),
                       cancellable, &error, "pass-dat", id.toHex().constData(), nullptr);
                   if (error) g_error_free(error);
                   // The empty array only says "stored"; has_value below turns it into true.
                   return stored ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
               })
            .has_value();
    }

    std::optional<QByteArray> Lookup(const QByteArray &id) override {
        return RunWithDeadline([id](GCancellable *cancellable) -> std::optional<QByteArray> {
            GError *error = nullptr;
            gchar *text = secret_password_lookup_sync(RememberedKeySchema(), cancellable, &error, "pass-dat",
                                                      id.toHex().constData(), nullptr);
            if (error) g_error_free(error);
            // No match and a failed call both arrive here as null.
            if (!text) return std::nullopt;
            const QByteArray secret = QByteArray::fromBase64(QByteArray(text));
            secret_password_free(text);
            return secret;
        });
    }

    // The outcome is dropped: a caller cannot tell a removed key from one that was never there or
    // a keyring that did not answer.
    void Remove(const QByteArray &id) override {
        RunWithDeadline([id](GCancellable *cancellable) -> std::optional<QByteArray> {
            GError *error = nullptr;
            secret_password_clear_sync(RememberedKeySchema(), cancellable, &error, "pass-dat", id.toHex().constData(),
                                       nullptr);
            if (error) g_error_free(error);
            return QByteArray();
        });
    }
};

// Not owned: a test must keep its keyring alive until it puts another in place.
Keyring *g_testKeyring = nullptr;

}   // namespace

Keyring &SecretServiceKeyring() {
    static SecretService keyring;
    return keyring;
}

Keyring &TheKeyring() { return g_testKeyring ? *g_testKeyring : SecretServiceKeyring(); }

Keyring *SetKeyringForTests(Keyring *keyring) { return std::exchange(g_testKeyring, keyring); }

}   // namespace lhj
