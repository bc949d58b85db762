// Record files across processes: writers killed with SIGKILL in the middle of a burst of
// committed actions over two files, a clean end on SIGTERM/SIGINT/SIGHUP, and the data-folder
// lock held by another process.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <sqlite3.h>

#include "support/ScriptedDesktop.h"
#include "support/TempProgram.h"
#include "text/Conversions.h"

using namespace lhj;
using namespace lhj::test;

namespace {

const std::vector<FieldDecl> kFields = {{"分类", FieldType::Text}, {"金额", FieldType::Number}};

QString Child() { return QCoreApplication::applicationDirPath() + "/record_child"; }

// Read-write: a journal left by an unfinished commit is rolled back first, as by any opening.
QByteArray IntegrityCheck(const QString &path) {
    sqlite3 *db = nullptr;
    QByteArray result = "cannot open";
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            result = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return result;
}

// The number on the last whole line the child printed (0 before the first).
int LastNumber(const QByteArray &out) {
    const qsizetype end = out.lastIndexOf('\n');
    if (end < 0) return 0;
    const qsizetype start = end > 0 ? out.lastIndexOf('\n', end - 1) + 1 : 0;
    return ToInteger(QString::fromLatin1(out.mid(start, end - start)));
}

}   // namespace

class TestRecordDurability : public QObject {
    Q_OBJECT

private slots:
    // Trials, each killing a writer with SIGKILL at a random moment of a burst of
    // actions that write two files: every committed action is on disk, and every action is
    // in both files or in neither.
    void killedWriterLeavesEachActionWholeOrAbsent() {
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        const QString trialSeed = "seed " + QString::number(seed);
        // At least ten trials, more while the run is short (a slow disk makes each one longer).
        QElapsedTimer clock;
        clock.start();
        int trials = 0;
        int inCommit = 0;   // trials killed with a journal on disk
        for (int trial = 0; trial < 10 || (trial < 60 && clock.elapsed() < 2500); ++trial, ++trials) {
            QTemporaryDir dir;
            const QString a = dir.filePath("a.edb"), b = dir.filePath("b.edb");
            QVERIFY(RecordEngine::CreateRecordFile(a, kFields));
            QVERIFY(RecordEngine::CreateRecordFile(b, kFields));
            {
                RecordEngine e;
                QVERIFY(e.OpenRecordFile(b, "B"));
                e.SelectRecordFile("B");
                QVERIFY(e.AddRecord({Value("计数"), Value(0.0)}));
            }
            QProcess child;
            child.start(Child(), {"burst", a, b});
            QVERIFY2(child.waitForStarted(), qPrintable(Child()));
            QByteArray out;
            while (LastNumber(out) < 1) {   // the burst has begun
                QVERIFY2(child.state() == QProcess::Running || child.bytesAvailable(), out.right(200).constData());
                child.waitForReadyRead(5000);
                out += child.readAllStandardOutput();
            }
            QThread::usleep(random.bounded(60000));
            child.kill();
            QVERIFY(child.waitForFinished(5000));
            out += child.readAllStandardOutput();
            const int committed = LastNumber(out);
            const QStringList left = QDir(dir.path()).entryList(QDir::Files);
            inCommit += left.size() > 2;

            // Whoever opens a file first rolls back what its journal holds of an unfinished
            // commit, as the program does at its next start.
            for (const QString &file : {a, b}) QCOMPARE(IntegrityCheck(file), QByteArray("ok"));
            RecordEngine e;
            QVERIFY(e.OpenRecordFile(a, "A", kFields));
            QVERIFY(e.OpenRecordFile(b, "B", kFields));
            e.SelectRecordFile("B");
            QVERIFY(e.GoToRecord(1));
            const int done = int(e.ReadField("金额").toNumber());   // the last action in B
            const QString where = trialSeed + QString(", trial %1: %2 committed, %3 in B, left %4")
                                                  .arg(trial)
                                                  .arg(committed)
                                                  .arg(done)
                                                  .arg(left.join(' '));
            // At most the action between its commit and its print is more than was printed.
            QVERIFY2(done == committed || done == committed + 1, qPrintable(where));
            QVERIFY2(e.RecordCount() == done + 1, qPrintable(where));
            e.SelectRecordFile("A");
            QVERIFY2(e.RecordCount() == 3 * done, qPrintable(where));
            int record = 0;
            for (e.GoFirstRecord(); !e.IsPastLastRecord(); e.SkipRecords(), ++record) {
                const int n = record / 3 + 1;
                QCOMPARE(e.ReadField("分类").toText(), ToText(n));
                QCOMPARE(e.ReadField("金额").toNumber(), double(n));
            }
            // What the kill left beside the files is gone after the next commit of each.
            e.GoFirstRecord();
            e.WriteField("分类", Value("下一个"));
            e.SelectRecordFile("B");
            e.WriteField("分类", Value("下一个"));
            QVERIFY(e.CommitAll());
            e.CloseAllRecordFiles();
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.edb", "b.edb"}));
        }
        qInfo("%d of %d writers were killed in the middle of a commit (%s)", inCommit, trials, qPrintable(trialSeed));
        QVERIFY2(inCommit > 0, "no writer was killed in the middle of a commit: the trials proved nothing");
    }

    void quitSignalsEndCleanlyWithEverythingOnDisk_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void quitSignalsEndCleanlyWithEverythingOnDisk() {
        QFETCH(int, signal);
        QTemporaryDir dir;
        const QString a = dir.filePath("a.edb");
        QVERIFY(RecordEngine::CreateRecordFile(a, kFields));
        QProcess child;
        child.start(Child(), {"idle", a, "500"});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readAllStandardOutput(), QByteArray("ready\n"));
        QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.edb"}));   // no journal left
        RecordEngine e;
        QVERIFY(e.OpenRecordFile(a, "A", kFields));
        e.SelectRecordFile("A");
        QCOMPARE(e.RecordCount(), 500);
        QVERIFY(e.GoToRecord(500));
        QCOMPARE(e.ReadField("分类").toText(), QString("500"));
    }

    // A quit signal that arrives while a start-up message box runs, before the main loop
    // has started, still ends the program (it does not go on into the main loop).
    void aQuitSignalBeforeTheMainLoopEndsTheProgram() {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.edb");
        QVERIFY(RecordEngine::CreateRecordFile(a, kFields));
        QProcess child;
        child.start(Child(), {"startup", a, "20"});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readAllStandardOutput(), QByteArray("ready\n"));
        QCOMPARE(::kill(pid_t(child.processId()), SIGTERM), 0);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        RecordEngine e;
        QVERIFY(e.OpenRecordFile(a, "A", kFields));
        e.SelectRecordFile("A");
        QCOMPARE(e.RecordCount(), 20);
    }

    void anotherProcessHoldingTheLockKeepsTheStoreClosed() {
        ScriptedDesktop desktop;
        TempProgram p;
        QProcess holder;
        holder.start(Child(), {"lock", p.path("/data")});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput(), QByteArray("locked\n"));
        p.open();
        QCOMPARE(desktop.messageTexts(), QStringList({"打开分类数据库失败"}));
        for (const RecordFileSpec &spec : p.store().RecordFiles()) QVERIFY(!p.store().IsOpen(spec.alias));
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));

        desktop.clearRecords();
        p.open();
        QCOMPARE(desktop.messageTexts(), QStringList());
        QVERIFY(p.store().IsOpen("进销"));
        // Now the store has it: another process is refused, also while the files are closed
        // around a backup.
        p.store().CloseAllRecordFiles();
        QProcess second;
        second.start(Child(), {"lock", p.path("/data")});
        QVERIFY(second.waitForReadyRead(10000));
        QCOMPARE(second.readAllStandardOutput(), QByteArray("refused\n"));
        second.closeWriteChannel();
        QVERIFY(second.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(TestRecordDurability)
#include "tst_record_durability.moc"
