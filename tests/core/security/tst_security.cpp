/*
 * Exercises password hashing, the byte cipher and the sealing of a remembered password, with
 * FakeKeyring standing in for the desktop's keyring. The main tests pair a writer with its reader:
 * a hash is verified, encrypted bytes are decrypted, a sealed password is opened. The hash costs
 * are a setting shared by the tests and lowered before the first one, so a test that changes them
 * must set them back. The last test calls the real keyring client and swaps the session bus
 * address in the environment around those calls.
 */
#include <QElapsedTimer>
#include <QtTest>

#include "security/Keyring.h"
#include "security/Security.h"
#include "support/FakeKeyring.h"

using namespace lhj;
using namespace lhj::test;

class TestSecurity : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this slot once before all the tests, so every hash below is cheap unless a test
    // switches the costs back.
    void initTestCase() { UseMinimumHashCostsForTests(); }

    void productionHashUsesInteractiveCosts() {
        UseMinimumHashCostsForTests(false);
        const QString hash = HashPassword(QStringLiteral("秘密"));
        // The low costs return before the first check, because a failing QVERIFY leaves the
        // function at once and the later tests would then run at the production costs.
        UseMinimumHashCostsForTests();
        QVERIFY(hash.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,")));
        // The costs are low again here, so verification has to take them from the hash text (64
        // MiB of memory, 2 passes) and not from the current setting.
        QVERIFY(VerifyPassword(QStringLiteral("秘密"), hash));
    }

    void hashIsSaltedAndVerifies() {
        const QString a = HashPassword(QStringLiteral("abc 密码"));
        const QString b = HashPassword(QStringLiteral("abc 密码"));
        QVERIFY(a.startsWith(QLatin1String(PasswordHashMarker)));
        QVERIFY(a != b);
        QVERIFY(IsPasswordHash(a));
        QVERIFY(VerifyPassword(QStringLiteral("abc 密码"), a));
        QVERIFY(VerifyPassword(QStringLiteral("abc 密码"), b));
        QVERIFY(!VerifyPassword(QStringLiteral("abc 密码 "), a));
        QVERIFY(!VerifyPassword(QStringLiteral("ABC 密码"), a));
        QVERIFY(!VerifyPassword(QString(), a));
        // Whoever reads the file must not log in by typing the stored text itself.
        QVERIFY(!VerifyPassword(a, a));
    }

    void plainValuesCompareAsText_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("same") << "123456"
                              << "123456" << true;
        QTest::newRow("chinese") << "岚衡记"
                                 << "岚衡记" << true;
        QTest::newRow("trailing blank") << "123456"
                                        << "123456 " << false;
        QTest::newRow("letter case") << "Abc"
                                     << "abc" << false;
        QTest::newRow("empty stored") << ""
                                      << "" << true;
        // Both marker rows start like a hash but do not parse as one, so they are compared as
        // plain text: the whole stored text is accepted, its last letter alone is not.
        QTest::newRow("marker but not a hash") << "$argon2id$x"
                                               << "$argon2id$x" << true;
        QTest::newRow("marker, wrong") << "$argon2id$x"
                                       << "x" << false;
    }
    void plainValuesCompareAsText() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QVERIFY(!IsPasswordHash(stored));
        // VerifyPassword takes the typed text first and the stored one second, the reverse of the
        // column order in the table.
        QCOMPARE(VerifyPassword(typed, stored), accepted);
    }

    void cipherRoundTrip() {
        const QByteArray plain = QStringLiteral("密码 pass 123").toUtf8();
        const QByteArray a = EncryptBytes(plain, QStringLiteral("kov-bramt"));
        const QByteArray b = EncryptBytes(plain, QStringLiteral("kov-bramt"));
        QVERIFY(!a.isEmpty());
        QVERIFY(a != b);   // fresh salt and nonce each time
        QVERIFY(!a.contains(plain));
        QCOMPARE(DecryptBytes(a, QStringLiteral("kov-bramt")), plain);
        QCOMPARE(DecryptBytes(b, QStringLiteral("kov-bramt")), plain);
        // Empty input gives empty output both ways. DecryptBytes also answers failure with an
        // empty array, so its result alone does not tell an empty plain text from a refusal.
        QVERIFY(EncryptBytes(QByteArray(), QStringLiteral("kov-bramt")).isEmpty());
        QVERIFY(DecryptBytes(QByteArray(), QStringLiteral("kov-bramt")).isEmpty());
    }

    void cipherRefusesWhatItDidNotWrite() {
        const QByteArray plain("secret");
        const QByteArray good = EncryptBytes(plain, QStringLiteral("kov-bramt"));
        QVERIFY(DecryptBytes(good, QStringLiteral("kov-bramT")).isEmpty());
        // The loop covers the header, salt and nonce as well as the encrypted text, so no byte may
        // be left out of the integrity check. On failure the message is the index of the byte that
        // slipped through.
        for (int i = 0; i < good.size(); ++i) {   // any flipped bit anywhere
            QByteArray bad = good;
            bad[i] = char(bad[i] ^ 0x01);
            QVERIFY2(DecryptBytes(bad, QStringLiteral("kov-bramt")).isEmpty(), qPrintable(QString::number(i)));
        }
        // A changed length must fail too: one byte missing, one byte added, input that was never
        // encrypted, and a long run of one letter.
        QVERIFY(DecryptBytes(good.left(good.size() - 1), QStringLiteral("kov-bramt")).isEmpty());
        QVERIFY(DecryptBytes(good + 'x', QStringLiteral("kov-bramt")).isEmpty());
        QVERIFY(DecryptBytes(QByteArray("secret"), QStringLiteral("kov-bramt")).isEmpty());
        QVERIFY(DecryptBytes(QByteArray(200, 'A'), QStringLiteral("kov-bramt")).isEmpty());
    }

    void cipherRefusesExcessiveCosts() {
        // A file claiming costs above the program's own is refused before any key derivation.
        QByteArray bad = EncryptBytes("secret", QStringLiteral("p"));
        // Bytes 8 to 11 become FF FF FF 7F, which read as a little-endian 32-bit number is
        // 2147483647.
        bad[8] = char(0xFF);
        bad[9] = char(0xFF);
        bad[10] = char(0xFF);
        bad[11] = char(0x7F);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(DecryptBytes(bad, QStringLiteral("p")).isEmpty());
        QVERIFY(timer.elapsed() < 1000);
    }

    // With a keyring the remembered password opens only with the keyring's key: neither the pass
    // phrase nor a copy of the file on a desktop with another keyring gives it away. Without a
    // keyring it is sealed under the pass phrase.
    void rememberedPasswordKeptWithTheKeyring() {
        const QString phrase = QStringLiteral("kov-bramt");
        QByteArray sealed;
        {
            // The fake is not passed to the functions below, yet the key lands in its secrets, so
            // constructing one is enough to put it in use. The braces end its life before the next
            // one.
            FakeKeyring keyring;
            sealed = SealRememberedPassword("记住我", phrase);
            QCOMPARE(keyring.secrets.size(), 1);
            QVERIFY(!sealed.contains("记住我"));
            QVERIFY(DecryptBytes(sealed, phrase).isEmpty());
            QCOMPARE(OpenRememberedPassword(sealed, phrase), QByteArray("记住我"));
            // Only the sealed bytes are handed over, so they must carry what is needed to find
            // their key in the keyring.
            ForgetRememberedKey(sealed);
            QVERIFY(keyring.secrets.isEmpty());
            QVERIFY(OpenRememberedPassword(sealed, phrase).isEmpty());
        }
        {
            FakeKeyring another;
            sealed = SealRememberedPassword("记住我", phrase);
            FakeKeyring elsewhere;   // the folder copied to another desktop
            QVERIFY(OpenRememberedPassword(sealed, phrase).isEmpty());
        }
        FakeKeyring none(false);
        sealed = SealRememberedPassword("记住我", phrase);
        QCOMPARE(DecryptBytes(sealed, phrase), QByteArray("记住我"));
        QCOMPARE(OpenRememberedPassword(sealed, phrase), QByteArray("记住我"));
        // Bytes that came straight from EncryptBytes open as well, without having gone through
        // SealRememberedPassword.
        QCOMPARE(OpenRememberedPassword(EncryptBytes("旧", phrase), phrase), QByteArray("旧"));
    }

    // The desktop's keyring where there is none: no session bus at all, or a bus without a
    // keyring on it. Every call fails, and at once.
    void noKeyringAnswersAtOnce_data() {
        QTest::addColumn<bool>("bus");
        QTest::newRow("no session bus") << false;
        QTest::newRow("a bus without a keyring") << true;
    }
    void noKeyringAnswersAtOnce() {
        QFETCH(bool, bus);
        QProcess daemon;
        QByteArray address = "unix:path=/nonexistent/bus";
        if (bus) {
            const QString binary = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
            if (binary.isEmpty()) QSKIP("no dbus-daemon here");
            // With --nofork the daemon stays the direct child, so kill() below reaches it. With
            // --print-address it writes the address of its new bus to standard output.
            daemon.start(binary,
                         {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
            QVERIFY(daemon.waitForReadyRead(5000));
            address = daemon.readLine().trimmed();
        }
        const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QElapsedTimer timer;
        timer.start();
        Keyring &keyring = SecretServiceKeyring();
        // Results go into variables and are checked only after the environment is restored and the
        // daemon is stopped, since a failing QVERIFY would skip both.
        const bool stored = keyring.Store("0123456789abcdef", "key");
        const bool found = keyring.Lookup("0123456789abcdef").has_value();
        keyring.Remove("0123456789abcdef");
        const qint64 elapsed = timer.elapsed();
        // qgetenv gives an empty array for an unset variable, and writing that back would leave
        // the variable set but empty.
        if (saved.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
        daemon.kill();
        daemon.waitForFinished();
        QVERIFY(!stored);
        QVERIFY(!found);
        // The limit of 3 seconds holds for the three calls together.
        QVERIFY2(elapsed < 3000, QByteArray::number(elapsed));
    }
};

QTEST_MAIN(TestSecurity)
#include "tst_security.moc"
