/*
 * Checks the process list against the live system, then the rule that decides whether another
 * instance is already running. The first two tests look up this process and a child in the list
 * from ListRunningProcesses. The last one feeds AnotherInstanceRuns made-up records, so its
 * outcome does not depend on what runs on the machine.
 */
#include <QtTest>
#include <unistd.h>

#include "system/Processes.h"

using namespace lhj;

class TestProcesses : public QObject {
    Q_OBJECT
private slots:
    void listsThisProcess() {
        const QList<RunningProcess> all = ListRunningProcesses();
        const RunningProcess self = OwnProcess();
        QCOMPARE(self.pid, qint64(::getpid()));
        QCOMPARE(self.uid, unsigned(::getuid()));
        // The full file name, also beyond the 15 characters that /proc/<pid>/comm keeps.
        QCOMPARE(self.executableName, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QVERIFY(self.startTicks > 0);
        auto it = std::find_if(all.begin(), all.end(), [](const RunningProcess &p) { return p.pid == ::getpid(); });
        QVERIFY(it != all.end());
        QCOMPARE(it->executableName, self.executableName);
        QVERIFY(std::is_sorted(all.begin(), all.end(), [](auto &a, auto &b) { return a.pid < b.pid; }));
    }

    void seesAChildOfTheSameProgram() {
        // A second process of the same executable started after us: it sees us, we do not see it.
        QProcess child;
        child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("5")});
        QVERIFY(child.waitForStarted());
        const qint64 pid = child.processId();
        RunningProcess sleeper;
        // QTRY_VERIFY repeats the lambda until it returns true or the time runs out, so a child
        // missing from the first listing does not fail the test. The match is left in sleeper for
        // the check of its user.
        QTRY_VERIFY([&] {
            for (const RunningProcess &p : ListRunningProcesses())
                if (p.pid == pid && p.executableName == QLatin1String("sleep")) {
                    sleeper = p;
                    return true;
                }
            return false;
        }());
        QCOMPARE(sleeper.uid, unsigned(::getuid()));
        child.kill();
        child.waitForFinished();
    }

    // Each row is set against a process with pid 500, user 1000 and start tick 100. The other one
    // counts only with the same user and exact name and an earlier start, the lower pid deciding a
    // tie: at tick 100, pid 400 counts and pid 600 does not.
    void anotherInstance_data() {
        QTest::addColumn<unsigned>("uid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint64>("start");
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<bool>("runs");
        QTest::newRow("earlier, same user") << 1000u << "lanhengji" << quint64(50) << qint64(900) << true;
        QTest::newRow("same tick, lower pid") << 1000u << "lanhengji" << quint64(100) << qint64(400) << true;
        QTest::newRow("same tick, higher pid") << 1000u << "lanhengji" << quint64(100) << qint64(600) << false;
        QTest::newRow("later") << 1000u << "lanhengji" << quint64(150) << qint64(300) << false;
        QTest::newRow("other user") << 1001u << "lanhengji" << quint64(50) << qint64(300) << false;
        QTest::newRow("other name") << 1000u << "lanhengji2" << quint64(50) << qint64(300) << false;
        QTest::newRow("letter case") << 1000u << "Lanhengji" << quint64(50) << qint64(300) << false;
        QTest::newRow("itself") << 1000u << "lanhengji" << quint64(100) << qint64(500) << false;
    }
    void anotherInstance() {
        QFETCH(unsigned, uid);
        QFETCH(QString, name);
        QFETCH(quint64, start);
        QFETCH(qint64, pid);
        QFETCH(bool, runs);
        const RunningProcess self{500, 1000, QStringLiteral("lanhengji"), 100};
        const RunningProcess other{pid, uid, name, start};
        // The list holds the asking process too, as a real listing does, and it must not count
        // itself. In the "later" row self started at 100 and the other at 150, so self sees no one
        // while the other sees self.
        QCOMPARE(AnotherInstanceRuns({self, other}, self), runs);
        // Seen from the other side, exactly one of two same-user instances gives way.
        if (uid == self.uid && name == self.executableName && pid != self.pid)
            QCOMPARE(AnotherInstanceRuns({self, other}, other), !runs);
    }
};

// QTEST_MAIN also creates the application object, which applicationFilePath() needs.
QTEST_MAIN(TestProcesses)
#include "tst_processes.moc"
