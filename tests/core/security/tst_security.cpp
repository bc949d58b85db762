#include <QtTest>

#include "security/Security.h"

using namespace lhj;

class TestSecurity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseMinimumHashCostsForTests(); }

    void productionHashUsesInteractiveCosts() {
        UseMinimumHashCostsForTests(false);
        const QString hash = HashPassword(QStringLiteral("秘密"));
        UseMinimumHashCostsForTests();
        QVERIFY(hash.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,")));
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
        QVERIFY(EncryptBytes(QByteArray(), QStringLiteral("kov-bramt")).isEmpty());
        QVERIFY(DecryptBytes(QByteArray(), QStringLiteral("kov-bramt")).isEmpty());
    }

    void cipherRefusesWhatItDidNotWrite() {
        const QByteArray plain("secret");
        const QByteArray good = EncryptBytes(plain, QStringLiteral("kov-bramt"));
        QVERIFY(DecryptBytes(good, QStringLiteral("kov-bramT")).isEmpty());
        for (int i = 0; i < good.size(); ++i) {   // any flipped bit anywhere
            QByteArray bad = good;
            bad[i] = char(bad[i] ^ 0x01);
            QVERIFY2(DecryptBytes(bad, QStringLiteral("kov-bramt")).isEmpty(), qPrintable(QString::number(i)));
        }
        QVERIFY(DecryptBytes(good.left(good.size() - 1), QStringLiteral("kov-bramt")).isEmpty());
        QVERIFY(DecryptBytes(good + 'x', QStringLiteral("kov-bramt")).isEmpty());
        QVERIFY(DecryptBytes(QByteArray("secret"), QStringLiteral("kov-bramt")).isEmpty());
        QVERIFY(DecryptBytes(QByteArray(200, 'A'), QStringLiteral("kov-bramt")).isEmpty());
    }

    void cipherRefusesExcessiveCosts() {
        // A file claiming costs above the program's own is refused before any key derivation.
        QByteArray bad = EncryptBytes("secret", QStringLiteral("p"));
        bad[8] = char(0xFF);
        bad[9] = char(0xFF);
        bad[10] = char(0xFF);
        bad[11] = char(0x7F);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(DecryptBytes(bad, QStringLiteral("p")).isEmpty());
        QVERIFY(timer.elapsed() < 1000);
    }
};

QTEST_MAIN(TestSecurity)
#include "tst_security.moc"
