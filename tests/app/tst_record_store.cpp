// The record store: first start, the eleven files with their aliases, messages and opening
// order, the partly-open state, reopening, the data-folder lock, commit on idle and misspelt
// field names.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QtTest>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/CommitOnIdle.h"
#include "program/RecordFiles.h"
#include "support/FullDisk.h"
#include "support/ScriptedDesktop.h"
#include "support/TempProgram.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// The eleven files in opening order, with the exact message of each.
const QList<QPair<QString, QString>> kFiles = {
    {"分类", "打开分类数据库失败"},     {"账务", "打开账务数据库失败"},       {"项目", "打开项目数据库失败"},
    {"记事本", "打开记事本数据库失败"}, {"网址", "打开网址数据库失败"},       {"电话本", "打开电话本数据库失败"},
    {"任务", "打任务数据库失败"},       {"运行任务", "打运行任务数据库失败"}, {"登陆", "打login数据库失败"},
    {"库存", "打库存数据库失败"},       {"进销", "打进销数据库失败"},
};

QByteArray ReadBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

mode_t Mode(const QString &path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QStringList OpenAliases(RecordStore &store) {
    QStringList open;
    for (const auto &file : kFiles)
        if (store.IsOpen(file.first)) open << file.first;
    return open;
}

QStringList AllAliases() {
    QStringList all;
    for (const auto &file : kFiles) all << file.first;
    return all;
}

}   // namespace

class TestRecordStore : public QObject {
    Q_OBJECT

private slots:
    void firstStartCreatesTheDataFolder() {
        ScriptedDesktop desktop;
        TempProgram p(TempProgram::Data::None);
        QVERIFY(!QFile::exists(p.path("/data")));
        p.open();
        QCOMPARE(desktop.messageTexts(), QStringList());
        QCOMPARE(OpenAliases(p.store()), AllAliases());
        QCOMPARE(Mode(p.path("/data")), mode_t(0700));
        const QStringList names = {"分类.edb", "账务.edb",     "项目.edb",  "记事本.edb", "网址.edb", "电话本.edb",
                                   "任务.edb", "运行任务.edb", "login.edb", "库存.edb",   "进销.edb"};
        // Every file is private, the journals beside the open files included; closed, the
        // folder holds the eleven files and nothing else.
        for (const QString &name : QDir(p.path("/data")).entryList(QDir::Files))
            QCOMPARE(Mode(p.path("/data/" + name)), mode_t(0600));
        p.store().CloseAllRecordFiles();
        QStringList present = QDir(p.path("/data")).entryList(QDir::Files);
        QStringList expected = names;
        expected.sort();
        present.sort();
        QCOMPARE(present, expected);
        p.open();
        QCOMPARE(QDir(p.dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"data"}));
        // Fields as declared, in stored order.
        const auto names_of = [&](const QString &alias) {
            QStringList fields;
            for (const FieldDecl &f : p.store().Fields(alias)) fields << f.name;
            return fields;
        };
        QCOMPARE(names_of("账务"), QStringList({"分类", "时间", "项目", "性质", "金额", "备注", "状态"}));
        QCOMPARE(names_of("电话本"),
                 QStringList({"分类", "联系人名", "联系电话", "联系手机", "联系QQ", "联系mail", "联系地址"}));
        QCOMPARE(names_of("登陆"), QStringList({"用户名", "密码", "记住密码", "自动登陆"}));
        QCOMPARE(p.store().Fields("账务")[1].type, FieldType::DateTime);
        QCOMPARE(p.store().Fields("账务")[4].type, FieldType::Number);
    }

    // A first start killed half-way leaves its data.new-XXXXXX folder: the next start removes
    // it, but neither one that a running start is building nor anything else of a like name.
    void staleFirstStartFoldersGo() {
        ScriptedDesktop desktop;
        TempProgram p(TempProgram::Data::None);
        const QStringList folders = {"/data.new-AbC123", "/data.new-Held00", "/data.new-mine"};
        for (const QString &folder : folders) QVERIFY(QDir().mkpath(p.path(folder + "/分类.edb")));
        const int held = ::open(QFile::encodeName(p.path(folders[1])).constData(), O_RDONLY | O_DIRECTORY);
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        p.open();
        ::close(held);
        QCOMPARE(desktop.messageTexts(), QStringList());
        QCOMPARE(QDir(p.dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"data", "data.new-Held00", "data.new-mine"}));
    }

    // A missing file shows its message once; earlier files stay open, later ones closed, and
    // the file is not re-created.
    void aMissingFileStopsTheOpening_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < kFiles.size(); ++i) QTest::newRow(qPrintable(kFiles[i].first)) << i;
    }
    void aMissingFileStopsTheOpening() {
        QFETCH(int, index);
        ScriptedDesktop desktop;
        TempProgram p;
        const QString path = p.filePath(kFiles[index].first);
        QVERIFY(QFile::remove(path));
        p.open();
        QCOMPARE(desktop.messageTexts(), QStringList({kFiles[index].second}));
        QCOMPARE(desktop.messageBoxes.front().flags, 0);
        QCOMPARE(desktop.messageBoxes.front().title, QString());
        QCOMPARE(OpenAliases(p.store()), AllAliases().mid(0, index));
        QVERIFY(!QFile::exists(path));
    }

    void aDamagedFileFailsAndIsLeftAlone() {
        ScriptedDesktop desktop;
        TempProgram p;
        const QString path = p.filePath("项目");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a record file\r\n");
        f.close();
        p.open();
        QCOMPARE(desktop.messageTexts(), QStringList({"打开项目数据库失败"}));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("not a record file\r\n"));
    }

    // Files that SQLite reads but that are no record files of this program: a record numbered
    // below 1, a damaged page, code or other objects in the schema. Each fails to open with its
    // message and stays byte for byte; an index of the records table is the file's own.
    void hostileAndDamagedFiles_data() {
        QTest::addColumn<QByteArray>("sql");   // run on the filled file; "damage" overwrites its second page
        QTest::addColumn<bool>("opens");
        QTest::newRow("negative rowid") << QByteArray("INSERT INTO records(rowid, \"项目\") VALUES(-1, 'x')") << false;
        QTest::newRow("only a negative rowid")
            << QByteArray("DELETE FROM records; INSERT INTO records(rowid, \"项目\") VALUES(-1, 'x')") << false;
        QTest::newRow("rowid 0") << QByteArray("INSERT INTO records(rowid, \"项目\") VALUES(0, 'x')") << false;
        QTest::newRow("damaged second page") << QByteArray("damage") << false;
        QTest::newRow("trigger") << QByteArray(
                                        "CREATE TRIGGER t AFTER INSERT ON records BEGIN DELETE FROM records; END")
                                 << false;
        QTest::newRow("view") << QByteArray("CREATE VIEW v AS SELECT * FROM records") << false;
        QTest::newRow("another table") << QByteArray("CREATE TABLE other(x)") << false;
        QTest::newRow("index of another table")
            << QByteArray("CREATE TABLE other(x); CREATE INDEX i ON other(x)") << false;
        QTest::newRow("index of the records") << QByteArray("CREATE INDEX i ON records(\"项目\")") << true;
    }
    void hostileAndDamagedFiles() {
        QFETCH(QByteArray, sql);
        QFETCH(bool, opens);
        ScriptedDesktop desktop;
        TempProgram p;
        p.fill("账务", {{"日常", p.day(2009, 3, 5), "工资", "进账", 100.0, "", "正常"},
                        {"日常", p.day(2009, 3, 6), "房租", "出账", 50.0, "", "正常"}});
        const QString path = p.filePath("账务");
        if (sql == "damage") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() >= 8192);
            QVERIFY(f.seek(4096));
            f.write(QByteArray(4096, char(0xA5)));
        } else {
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        const QByteArray before = ReadBytes(path);
        p.open();
        if (opens) {
            QCOMPARE(desktop.messageTexts(), QStringList());
            p.store().SelectRecordFile("账务");
            QCOMPARE(p.store().RecordCount(), 2);
            return;
        }
        QCOMPARE(desktop.messageTexts(), QStringList({"打开账务数据库失败"}));
        QVERIFY(!p.store().IsOpen("账务"));
        p.store().CloseAllRecordFiles();
        QCOMPARE(ReadBytes(path), before);
    }

    // Another process writes a file while the store has it open (the lock on data/ is only
    // advisory): the next write is refused with the file's message instead of overwriting it,
    // memory reads the file again, and the write after that goes on from there.
    void anOutsideWriteIsNotOverwritten() {
        ScriptedDesktop desktop;
        TempProgram p;
        p.fill("账务", {{"日常", p.day(2009, 3, 5), "工资", "进账", 100.0, "", "正常"}});
        p.open();
        RecordStore &store = p.store();
        store.SelectRecordFile("账务");
        QVERIFY(store.ModifyRecord({Omitted, Omitted, Value("奖金")}));
        QVERIFY(store.CommitAll());
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(p.filePath("账务")).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "UPDATE records SET \"金额\" = 7", nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "INSERT INTO records(\"项目\") VALUES('外部')", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);

        store.SelectRecordFile("账务");
        store.GoFirstRecord();
        QVERIFY(!store.ModifyRecord({Omitted, Omitted, Omitted, Omitted, Value(300.0)}));
        QCOMPARE(desktop.messageTexts(), QStringList({"打开账务数据库失败"}));
        QCOMPARE(store.RecordCount(), 2);
        QCOMPARE(store.ReadField("金额").number(), 7.0);
        QVERIFY(store.AddRecord({Value("日常")}));
        QCOMPARE(p.texts("账务").size(), 3);
        QCOMPARE(p.texts("账务")[0][4], QString("7"));
        QCOMPARE(p.texts("账务")[1][2], QString("外部"));
        QCOMPARE(desktop.messageTexts().size(), 1);
    }

    // A full disk: a write is refused at once (the journal cannot be written), memory and
    // file keep what they had, and once there is room again writes go on.
    void aFullDiskRefusesTheWrite() {
        ScriptedDesktop desktop;
        TempProgram p(TempProgram::Data::None);
        FullDisk disk(p.dir());
        QVERIFY(p.store().CreateDataFolderIfMissing());
        p.fill("账务", {{"日常", p.day(2009, 3, 5), "工资", "进账", 100.0, "", "正常"}});
        p.open();
        RecordStore &store = p.store();
        store.SelectRecordFile("账务");
        const QByteArray before = ReadBytes(p.filePath("账务"));
        disk.fill();
        QVERIFY(!store.AddRecord({Value("日常")}));
        QVERIFY(store.CommitAll());
        QCOMPARE(store.RecordCount(), 1);
        QCOMPARE(ReadBytes(p.filePath("账务")), before);
        disk.free();
        QVERIFY(store.AddRecord({Value("日常")}));
        QCOMPARE(p.texts("账务").size(), 2);
    }

    // After a failure the closed aliases select a null file: an add meant for 项目 never lands
    // in the file that was selected before.
    void aClosedAliasNeverReachesAnotherFile() {
        ScriptedDesktop desktop;
        TempProgram p;
        p.fill("账务", {{"日常", TempProgram::day(2009, 3, 5), "工资", "进账", 100.0, "", "正常"}});
        p.fill("分类", {{"日常", "账务"}});
        QVERIFY(QFile::remove(p.filePath("项目")));
        p.open();
        RecordStore &s = p.store();
        s.SelectRecordFile("账务");
        QVERIFY(s.GoToRecord(1));
        s.SelectRecordFile("项目");
        QVERIFY(!s.AddRecord({Value("日常"), Value("工资")}));
        s.EmptyRecordFile();
        s.SelectRecordFile("记事本");
        QVERIFY(!s.AddRecord({Value("a")}));
        QCOMPARE(p.texts("账务"), (QList<QStringList>{{"日常", "2009年3月5日", "工资", "进账", "100", "", "正常"}}));
        QCOMPARE(p.texts("分类"), (QList<QStringList>{{"日常", "账务"}}));
    }

    // The re-login writes 记住密码 of record 1 of an empty login file: nothing is appended.
    void writesPastTheLastRecordChangeNothing() {
        ScriptedDesktop desktop;
        TempProgram p;
        p.open();
        RecordStore &s = p.store();
        s.SelectRecordFile("登陆");
        s.GoToRecord(1);
        s.WriteField("记住密码", Value("假"));
        QVERIFY(!s.ModifyRecord({Omitted, Omitted, Value("假"), Value("假")}));
        QCOMPARE(p.records("登陆").size(), size_t(0));
    }

    void reopeningAfterCloseKeepsAliasesAndData() {
        ScriptedDesktop desktop;
        TempProgram p;
        p.fill("任务", {{TempProgram::day(2009, 1, 1), TempProgram::day(2009, 1, 2), "标题", "内容", "未完成"}});
        p.open();
        RecordStore &s = p.store();
        s.SelectRecordFile("分类");
        QVERIFY(s.AddRecord({Value("日常"), Value("账务")}));
        s.CloseAllRecordFiles();
        QCOMPARE(OpenAliases(s), QStringList());
        s.SelectRecordFile("分类");
        QCOMPARE(s.RecordCount(), 0);
        // The lock holds while the files are closed (a backup or restore copies them).
        RecordStore other(p.dir(), ProgramRecordFiles());
        QVERIFY(!other.LockDataFolder());
        p.open();
        QCOMPARE(desktop.messageTexts(), QStringList());
        QCOMPARE(OpenAliases(s), AllAliases());
        QCOMPARE(p.texts("分类"), (QList<QStringList>{{"日常", "账务"}}));
        QCOMPARE(p.texts("任务")[0][2], QString("标题"));
    }

    void aSecondStoreOnTheSameFolderOpensNothing() {
        ScriptedDesktop desktop;
        TempProgram p;
        p.open();
        {
            RecordStore second(p.dir(), ProgramRecordFiles());
            second.OpenRecordStore();
            QCOMPARE(desktop.messageTexts(), QStringList({"打开分类数据库失败"}));
            QCOMPARE(OpenAliases(second), QStringList());
        }
        p.store().CloseAllRecordFiles();
        Program later(p.dir(), ProgramRecordFiles());
        QVERIFY(!later.store.LockDataFolder());
    }

    // A restore that puts a copied folder in place of data/ (rename into place) must not leave
    // the lock on the old folder: the reopened files stay out of another process's reach.
    void theLockFollowsADataFolderPutInPlace() {
        ScriptedDesktop desktop;
        TempProgram p;
        p.fill("分类", {{"日常", "账务"}});
        p.open();
        p.store().CloseAllRecordFiles();
        QDir program(p.dir());
        QVERIFY(program.mkdir("data.restored"));
        for (const QString &name : QDir(p.path("/data")).entryList(QDir::Files))
            QVERIFY(QFile::copy(p.path("/data/" + name), p.path("/data.restored/" + name)));
        QVERIFY(program.rename("data", "data.old"));
        QVERIFY(program.rename("data.restored", "data"));
        p.open();
        QCOMPARE(desktop.messageTexts(), QStringList());
        QCOMPARE(OpenAliases(p.store()), AllAliases());
        RecordStore other(p.dir(), ProgramRecordFiles());
        QVERIFY(!other.LockDataFolder());
        other.OpenRecordStore();
        QCOMPARE(OpenAliases(other), QStringList());
    }

    // Any declaration of 运行任务 is accepted; 库存 and 进销 may hold their fields in any order.
    void declarationsThatAreFree() {
        ScriptedDesktop desktop;
        TempProgram p;
        for (const QString alias : {"运行任务", "库存"}) QVERIFY(QFile::remove(p.filePath(alias)));
        QVERIFY(RecordEngine::CreateRecordFile(p.filePath("运行任务"), {{"anything", FieldType::Number}}));
        std::vector<FieldDecl> stock = p.store().RecordFileOf("库存")->fields;
        std::reverse(stock.begin(), stock.end());
        QVERIFY(RecordEngine::CreateRecordFile(p.filePath("库存"), stock));
        p.open();
        QCOMPARE(desktop.messageTexts(), QStringList());
        QCOMPARE(OpenAliases(p.store()), AllAliases());
    }

    void aWrongLedgerDeclarationFails() {
        ScriptedDesktop desktop;
        TempProgram p;
        QVERIFY(QFile::remove(p.filePath("账务")));
        std::vector<FieldDecl> ledger = p.store().RecordFileOf("账务")->fields;
        std::swap(ledger[0], ledger[2]);
        QVERIFY(RecordEngine::CreateRecordFile(p.filePath("账务"), ledger));
        p.open();
        QCOMPARE(desktop.messageTexts(), QStringList({"打开账务数据库失败"}));
    }

    // A misspelt field name fails the test that uses it (the program reads it as empty and
    // writes nothing). 运行任务 accepts any declaration: a name it lacks is not a mistake.
    void aMisspeltFieldNameFailsTheTest() {
        ScriptedDesktop desktop;
        TempProgram p;
        p.fill("账务", {{"日常", TempProgram::day(2009, 3, 5), "工资", "进账", 100.0, "", "正常"}});
        p.open();
        RecordStore &s = p.store();
        s.SelectRecordFile("账务");
        s.GoFirstRecord();
        QEXPECT_FAIL("", "账务 has no field 金钱", Continue);
        QCOMPARE(s.ReadField("金钱"), Value());
        QEXPECT_FAIL("", "nor 状太", Continue);
        s.WriteField("状太", Value("结算"));
        QCOMPARE(p.texts("账务")[0][6], QString("正常"));
        s.SelectRecordFile("运行任务");
        QCOMPARE(s.ReadField("任何"), Value());
    }

    // Changes are on disk as soon as the event loop waits, without any explicit commit.
    void changesAreCommittedWhenTheEventLoopWaits() {
        ScriptedDesktop desktop;
        TempProgram p;
        p.open();
        QObject context;
        InstallCommitOnIdle(p.store(), &context);
        RecordStore &s = p.store();
        s.SelectRecordFile("记事本");
        QVERIFY(s.AddRecord({Value("日常"), Value("标题"), Value("行一\r\n行二"), TempProgram::day(2009, 3, 5)}));
        const auto onDisk = [&] {
            RecordEngine reader;
            reader.OpenRecordFile(p.filePath("记事本"), "r");
            reader.SelectRecordFile("r");
            return reader.RecordCount();
        };
        QCOMPARE(onDisk(), 0);
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(onDisk(), 1);
    }

    // A commit that fails when the loop waits is told once (our own message) and the list
    // refilled; the next action is committed as usual.
    void aFailedIdleCommitIsTold() {
        ScriptedDesktop desktop;
        TempProgram p;
        p.open();
        QObject context;
        InstallCommitOnIdle(p.store(), &context);
        int refills = 0;
        SetRefillAfterFailedCommit([&] { ++refills; });
        RecordStore &s = p.store();
        s.SelectRecordFile("记事本");
        s.FailWritesAfterForTests(0, RecordEngine::WriteFault::Commit);
        QVERIFY(s.AddRecord({Value("日常"), Value("一")}));
        QVERIFY(s.AddRecord({Value("日常"), Value("二")}));
        const auto waitForTheUser = [] {
            QEventLoop loop;
            QTimer::singleShot(30, &loop, &QEventLoop::quit);
            loop.exec();
        };
        waitForTheUser();
        QCOMPARE(desktop.messageTexts(), QStringList({"数据保存失败,刚才的操作没有保存"}));
        QCOMPARE(desktop.messageBoxes.front().flags, 0x10);
        QCOMPARE(refills, 1);
        QCOMPARE(s.RecordCount(), 0);
        s.FailWritesAfterForTests(-1);
        QVERIFY(s.AddRecord({Value("日常"), Value("三")}));
        waitForTheUser();
        QCOMPARE(desktop.messageTexts().size(), 1);
        SetRefillAfterFailedCommit(nullptr);
        QCOMPARE(p.texts("记事本").size(), 1);
    }
};

QTEST_MAIN(TestRecordStore)
#include "tst_record_store.moc"
