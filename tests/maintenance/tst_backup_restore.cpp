// SettingsWindow on real folders: the remembered backup folder, backups into new and existing
// folders, a restore that overlays the backup on the data folder, every refusal with the store
// left open, failed restores that leave the old data in place, and an unwritable target.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <sqlite3.h>

#include "MaintenanceFixture.h"
#include "maintenance/MaintenanceState.h"
#include "program/RecordFiles.h"
#include "support/UnwritableFolder.h"
#include "text/IniFile.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// The place in the settings file where the backup folder is remembered. Tests preset it to see
// what the window shows, and read it back to see what a run saved.
const QString kBackupSection = QStringLiteral("备份");
const QString kBackupKey = QStringLiteral("默认");

// What a button showed when it was painted.
struct PaintWatch : QObject {
    QStringList seen;   // "<caption> enabled|disabled, <n> files open"
    // Must outlive the watch, because every paint asks the fixture for its open count.
    MaintenanceFixture &f;
    explicit PaintWatch(MaintenanceFixture &fixture) : f(fixture) {}
    // Runs before the button handles the event, so each entry pairs the caption and enabled state
    // about to be drawn with the number of record files open at that moment.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            // The cast holds only because the filter is installed on a QPushButton; on another
            // kind of widget it would be invalid.
            auto *button = static_cast<QPushButton *>(watched);
            seen << button->text() + (button->isEnabled() ? " enabled, " : " disabled, ") +
                        QString::number(f.OpenCount()) + " files open";
        }
        // The event is passed on, so the button still paints normally.
        return false;
    }
};

}   // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Every test builds its own MaintenanceFixture, so folders, record files
// and recorded messages do not carry over from one to the next.
class TestBackupRestore : public QObject {
    Q_OBJECT
private slots:
    void windowShowsTheFolderAndBrowses();
    void backupIntoNewAndExistingFolder_data();
    void backupIntoNewAndExistingFolder();
    void backupIntoAFolderNamedData();
    void restoreOverlaysTheBackup();
    void refusalsLeaveTheStoreOpen_data();
    void refusalsLeaveTheStoreOpen();
    void failedCommitRefuses_data();
    void failedCommitRefuses();
    void failedRestoreKeepsTheOldData_data();
    void failedRestoreKeepsTheOldData();
    void unwritableTarget_data();
    void unwritableTarget();
};

void TestBackupRestore::windowShowsTheFolderAndBrowses() {
    MaintenanceFixture f;
    // Written before the window opens, since the path box is expected to be filled at opening.
    QVERIFY(WriteIniItem(f.settingsFile(), kBackupSection, kBackupKey, QStringLiteral("D:\\备份")));
    // One answer per folder dialog, in order: the empty string stands for a cancelled dialog, the
    // second is a chosen folder.
    f.desktop.folderAnswers = {QString(), f.backupPath("/选中")};
    f.withSettings([&](SettingsWindow *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("系统设置 - 数据操作请谨慎"));
        QCOMPARE(w->size(), QSize(380, 153));
        QCOMPARE(w->编辑框1->text(), QStringLiteral("D:\\备份"));
        QCOMPARE((QStringList{w->标签1->text(), w->按钮3->text(), w->按钮1->text(), w->按钮2->text(), w->按钮4->text(),
                              w->按钮5->text()}),
                 (QStringList{"路径:", "...", "备份", "还原", "清空所有数据", "关闭"}));
        QCOMPARE(w->按钮3->width(), 32);
        // A cancelled folder dialog empties the box, and an empty box backs nothing up.
        w->按钮3->click();
        QCOMPARE(w->编辑框1->text(), QString());
        w->按钮1->click();
        w->按钮2->click();
        // The first message comes from the cancelled dialog, the other two from the backup and
        // restore clicks on the empty box.
        QCOMPARE(f.desktop.messageTexts(), (QStringList{"路径选择错误", "目标目录不能为空", "目标目录不能为空"}));
        w->按钮3->click();
        QCOMPARE(w->编辑框1->text(), f.backupPath("/选中"));
        QCOMPARE(f.desktop.folderDialogs, (QStringList{"请选择目录", "请选择目录"}));
        QVERIFY(w->isVisible());
        w->按钮5->click();
        QVERIFY(!w->isVisible());
    });
    QVERIFY(f.everyFileOpen());
    QCOMPARE(BackupIniPath(), f.settingsFile());
}

void TestBackupRestore::backupIntoNewAndExistingFolder_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("new folder") << false;
    QTest::newRow("existing backup") << true;
}

void TestBackupRestore::backupIntoNewAndExistingFolder() {
    QFETCH(bool, existing);
    MaintenanceFixture f;
    // An unrelated entry in the same settings file, there to show that saving the backup folder
    // leaves other sections alone.
    QVERIFY(WriteIniItem(f.settingsFile(), QStringLiteral("基本"), QStringLiteral("项目名称"), QStringLiteral("工资")));
    const QByteArray settingsBefore = ReadFile(f.settingsFile());
    const QString folder = f.backupPath("/备份/本月");
    if (existing) {
        QVERIFY(QDir().mkpath(folder + "/data"));
        // Plain text under a record file's name. Reading 工资 from this path after the run proves
        // the file was replaced, as this content could not be read as a ledger.
        WriteFile(folder + "/data/账务.edb", "an older backup");
        WriteFile(folder + "/data/说明.txt", "kept");
    }
    // Typed with backslashes: the folder is used, and saved as typed.
    QString typed = folder;
    // A folder such as /tmp/a/备份 is entered as \tmp\a\备份. The checks on files below use the slash
    // form, the check on the saved setting uses the typed form.
    typed.replace(u'/', u'\\');
    QVERIFY(f.run(typed, false));
    QCOMPARE(f.desktop.messageTexts(), QStringList{"备份完毕"});
    // An exact list, so a leftover temporary file would fail here as surely as a missing record
    // file.
    QCOMPARE(Names(folder + "/data"), RecordFileNames(existing ? QStringList{"说明.txt"} : QStringList{}));
    QCOMPARE(LedgerItemsAt(folder + "/data/账务.edb"), QStringList{"工资"});
    if (existing) QCOMPARE(ReadFile(folder + "/data/说明.txt"), QByteArray("kept"));
    QVERIFY(f.everyFileOpen());
    QCOMPARE(ReadIniItem(f.settingsFile(), kBackupSection, kBackupKey), typed);
    QCOMPARE(ReadIniItem(f.settingsFile(), QStringLiteral("基本"), QStringLiteral("项目名称")), QStringLiteral("工资"));
    // The old bytes must still lead the file: the new section is added after them and nothing
    // before it is rewritten.
    QVERIFY(ReadFile(f.settingsFile()).startsWith(settingsBefore));
}

// A folder whose last part is "data" receives the files itself; a restore from the same box
// looks into data/data, finds nothing and says so.
void TestBackupRestore::backupIntoAFolderNamedData() {
    MaintenanceFixture f;
    const QString folder = f.backupPath("/x/data");
    QVERIFY(f.run(folder, false));
    // Had the backup added its own data folder, this list would hold the single name "data".
    QCOMPARE(Names(folder), RecordFileNames());
    // Drops the message of the successful backup, so that the comparison below sees the restore's
    // message alone.
    f.desktop.clearRecords();
    QVERIFY(!f.run(folder, true));
    QCOMPARE(f.desktop.messageTexts(), QStringList{"没有找到备份数据"});
    QVERIFY(f.everyFileOpen());
}

void TestBackupRestore::restoreOverlaysTheBackup() {
    MaintenanceFixture f;
    const QString folder = f.backupPath("/备份");
    QVERIFY(f.run(folder, false));
    // Since the backup: the ledger and the items changed, a file added on either side, and the
    // backup lost its items file.
    f.program.fill(kLedger, {LedgerRow(QStringLiteral("奖金"))});
    f.program.fill(kItems, {{Value(QStringLiteral("基本账务")), Value(QStringLiteral("奖金"))}});
    WriteFile(f.data() + "/此处.txt", "here");
    WriteFile(folder + "/data/备份.txt", "there");
    // With no items file in the backup, the restore has nothing to lay over the current one, which
    // is why 奖金 survives in the items while the ledger goes back to 工资.
    QVERIFY(QFile::remove(folder + "/data/项目.edb"));
    f.desktop.clearRecords();

    PaintWatch watch(f);
    bool closed = false;
    f.withSettings([&](SettingsWindow *w) {
        // The window exists only inside this callback, so the filter has to be installed here,
        // before the click.
        w->按钮2->installEventFilter(&watch);
        w->编辑框1->setText(folder);
        w->按钮2->click();
        closed = !w->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(f.desktop.messageTexts(), QStringList{"还原成功"});
    // The button showed the restore while the store was closed.
    QVERIFY2(watch.seen.contains("正在还原 disabled, 0 files open"), qPrintable(watch.seen.join(" | ")));
    QCOMPARE(LedgerItemsAt(f.data() + "/账务.edb"), QStringList{"工资"});
    QCOMPARE(f.program.texts(kItems), (QList<QStringList>{{"基本账务", "奖金"}}));
    // The union of both sides: 备份.txt came with the backup, 此处.txt was already in the data folder.
    QCOMPARE(Names(f.data()), RecordFileNames({"备份.txt", "此处.txt"}));
    QCOMPARE(Names(f.program.dir()), (QStringList{"data", "默认显示.ini"}));   // the old folder is gone
    // The store reads the restored files and still holds the data folder.
    QVERIFY(f.everyFileOpen());
    RecordStore &store = f.program.store();
    store.SelectRecordFile(kLedger);
    store.GoFirstRecord();
    QCOMPARE(store.ReadField(QStringLiteral("项目")).toText(), QStringLiteral("工资"));
    // A second store on the same program folder must fail to take the lock, which shows that the
    // first holds it again after closing and reopening its files.
    RecordStore second(f.program.dir(), ProgramRecordFiles());
    QVERIFY(!second.LockDataFolder());
    QCOMPARE(ReadIniItem(f.settingsFile(), kBackupSection, kBackupKey), folder);
}

void TestBackupRestore::refusalsLeaveTheStoreOpen_data() {
    QTest::addColumn<bool>("restore");
    QTest::addColumn<QString>("folder");   // {P}: the program folder, {E}: the backups' folder
    QTest::addColumn<QString>("message");
    const QString itself = QStringLiteral("不能备份到数据目录本身");
    const QString fromItself = QStringLiteral("不能从数据目录本身还原");
    QTest::newRow("backup: relative path") << false << "备份"
                                           << "路径无效";
    QTest::newRow("backup: the program folder") << false << "{P}" << itself;
    // The trailing slash checks that the comparison does not depend on how the path is spelled.
    QTest::newRow("backup: the data folder") << false << "{P}/data/" << itself;
    QTest::newRow("backup: below the data folder") << false << "{P}/data/旧" << itself;
    // The link leads to the program folder, so comparing the typed text alone would not recognise
    // it.
    QTest::newRow("backup: through a link") << false << "{E}/link" << itself;
    // The same folder takes a good backup during setup, so the running copy is the only ground for
    // this refusal.
    QTest::newRow("backup: while a copy runs") << false << "{E}/备份"
                                               << "正在复制,请稍候再试";
    QTest::newRow("restore: relative path") << true << "备份"
                                            << "路径无效";
    QTest::newRow("restore: the program folder") << true << "{P}" << fromItself;
    QTest::newRow("restore: below the data folder") << true << "{P}/data/旧" << fromItself;
    QTest::newRow("restore: no data folder") << true << "{E}"
                                             << "没有找到备份数据";
    // Here a data folder exists but holds just a text file, unlike the row above, where there is
    // no data folder at all.
    QTest::newRow("restore: no record file") << true << "{E}/other"
                                             << "没有找到备份数据";
    QTest::newRow("restore: while a copy runs") << true << "{E}/备份"
                                                << "正在复制,请稍候再试";
}

void TestBackupRestore::refusalsLeaveTheStoreOpen() {
    QFETCH(bool, restore);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    MaintenanceFixture f;
    QVERIFY(f.run(f.backupPath("/备份"), false));   // a good backup, for the restores
    QVERIFY(QFile::link(f.program.dir(), f.backupPath("/link")));
    QVERIFY(QDir().mkpath(f.backupPath("/other/data")));
    WriteFile(f.backupPath("/other/data/说明.txt"), "no record file");
    // The setup backup has just saved its own folder under this key. Overwriting it with a marker
    // makes any save by the refused run visible.
    QVERIFY(WriteIniItem(f.settingsFile(), kBackupSection, kBackupKey, QStringLiteral("before")));
    // The ledger now differs from the backup's 工资, so a restore that went ahead despite its
    // message would show in the check on 奖金.
    f.program.fill(kLedger, {LedgerRow(QStringLiteral("奖金"))});
    // The temporary paths are not known until the fixture exists, so the rows carry placeholders
    // that are filled in here.
    folder.replace("{P}", f.program.dir()).replace("{E}", f.elsewhere.path());
    // Set only for the two rows that expect this message. The flag lives outside the fixture, so
    // it is cleared again after the run.
    TheCopyJob().running = message == QStringLiteral("正在复制,请稍候再试");
    const QStringList backupsBefore = Names(f.elsewhere.path());
    const QStringList dataBefore = Names(f.data());
    f.desktop.clearRecords();

    QVERIFY(!f.run(folder, restore));   // the window stays open
    TheCopyJob().running = false;
    QCOMPARE(f.desktop.messageTexts(), QStringList{message});
    QVERIFY(f.everyFileOpen());
    // Column 2 is the item in LedgerRow's order. The value() calls give an empty text for a
    // missing row, so an emptied ledger fails the comparison without an out-of-range access.
    QCOMPARE(f.program.texts(kLedger).value(0).value(2), QStringLiteral("奖金"));
    QCOMPARE(Names(f.data()), dataBefore);
    QCOMPARE(Names(f.elsewhere.path()), backupsBefore);
    QCOMPARE(Names(f.program.dir()), (QStringList{"data", "默认显示.ini"}));
    QCOMPARE(ReadIniItem(f.settingsFile(), kBackupSection, kBackupKey), QStringLiteral("before"));
}

void TestBackupRestore::failedCommitRefuses_data() {
    QTest::addColumn<bool>("restore");
    QTest::newRow("backup") << false;
    QTest::newRow("restore") << true;
}

// Changes that cannot be committed (another reader holds a record file) stop both before the
// store closes: nothing is copied and the changes wait for the next commit.
void TestBackupRestore::failedCommitRefuses() {
    QFETCH(bool, restore);
    MaintenanceFixture f;
    const QString folder = f.backupPath("/备份");
    QVERIFY(f.run(folder, false));
    const QStringList backupBefore = Names(folder + "/data");
    f.desktop.clearRecords();
    RecordStore &store = f.program.store();
    store.SelectRecordFile(kLedger);
    const Row pending = LedgerRow(QStringLiteral("未提交"));
    // Added but not committed, so the run has a change to commit before it may close the store.
    QVERIFY(store.AddRecord(FieldValues(pending.begin(), pending.end())));
    sqlite3 *reader = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(f.data() + "/账务.edb").constData(), &reader), SQLITE_OK);
    // In SQLite a plain BEGIN takes no lock yet; the SELECT starts the read, and the open
    // transaction keeps it until the COMMIT below.
    QCOMPARE(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr), SQLITE_OK);

    const bool closed = f.run(folder, restore);
    // The reader is released before any check can leave the function, and before CommitAll needs
    // the file.
    sqlite3_exec(reader, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    QVERIFY(!closed);
    // The restore has the same text as one that fails after the store closed, but here the window
    // stays open.
    QCOMPARE(f.desktop.messageTexts(), QStringList{restore ? "还原失败,数据没有改变" : "备份失败"});
    QVERIFY(f.everyFileOpen());
    QCOMPARE(Names(folder + "/data"), backupBefore);
    QCOMPARE(LedgerItemsAt(folder + "/data/账务.edb"), QStringList{"工资"});
    QVERIFY(store.CommitAll());
    // Both records on disk: the pending one was neither lost nor written twice.
    QCOMPARE(LedgerItemsAt(f.data() + "/账务.edb"), (QStringList{"工资", "未提交"}));
}

void TestBackupRestore::failedRestoreKeepsTheOldData_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("a record file that does not open") << "damaged";
    QTest::newRow("a file that cannot be copied") << "folder";
}

void TestBackupRestore::failedRestoreKeepsTheOldData() {
    QFETCH(QString, fault);
    MaintenanceFixture f;
    const QString folder = f.backupPath("/备份");
    QVERIFY(f.run(folder, false));
    f.program.fill(kLedger, {LedgerRow(QStringLiteral("奖金"))});
    if (fault == "damaged") {
        // These bytes lack the header of an SQLite database, so the file can be copied but not
        // opened as a record file.
        WriteFile(folder + "/data/任务.edb", QByteArray(4096, 'x'));
    } else {
        // A folder in the backup where the data folder holds a file of that name.
        QVERIFY(QFile::remove(folder + "/data/任务.edb"));
        QVERIFY(QDir().mkpath(folder + "/data/任务.edb"));
        WriteFile(folder + "/data/任务.edb/x", "x");
    }
    const QStringList dataBefore = Names(f.data());
    f.desktop.clearRecords();

    // The window closes even though the restore fails, in contrast to the refusals and the failed
    // commit.
    QVERIFY(f.run(folder, true));
    QCOMPARE(f.desktop.messageTexts(), QStringList{"还原失败,数据没有改变"});
    QCOMPARE(LedgerItemsAt(f.data() + "/账务.edb"), QStringList{"奖金"});
    QCOMPARE(Names(f.data()), dataBefore);
    QVERIFY(f.everyFileOpen());
    RecordStore &store = f.program.store();
    store.SelectRecordFile(kLedger);
    store.GoFirstRecord();
    // Read through the program's own store, to show that it was reopened on the old data and not
    // merely that the files on disk are intact.
    QCOMPARE(store.ReadField(QStringLiteral("项目")).toText(), QStringLiteral("奖金"));
    QCOMPARE(Names(f.program.dir()), (QStringList{"data", "默认显示.ini"}));
    // The backup at the start already saved this folder, so this shows only that the failed
    // restore leaves the setting as it was.
    QCOMPARE(ReadIniItem(f.settingsFile(), kBackupSection, kBackupKey), folder);
}

void TestBackupRestore::unwritableTarget_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only backup folder") << true;
    QTest::newRow("a file where the folder goes") << false;
}

void TestBackupRestore::unwritableTarget() {
    QFETCH(bool, readOnly);
    MaintenanceFixture f;
    const QString folder = f.backupPath("/备份");
    QVERIFY(QDir().mkpath(folder));
    // Declared at function level so that the folder stays locked through the checks, and after the
    // fixture so that it is destroyed before the temporary folders are removed.
    std::unique_ptr<UnwritableFolder> locked;
    if (readOnly) {
        QVERIFY(QDir().mkpath(folder + "/data"));
        WriteFile(folder + "/data/账务.edb", "an older backup");
        locked = std::make_unique<UnwritableFolder>(folder + "/data");
        if (!locked->active()) QSKIP("no way to make a folder unwritable here");
    } else {
        // A file called data occupies the name of the folder that the backup has to create.
        WriteFile(folder + "/data", "a file");
    }
    // The listing is taken where something could be left behind: inside data when it is a folder,
    // otherwise one level up, where the list is just "data".
    const QStringList before = Names(folder + (readOnly ? "/data" : ""));

    QVERIFY(f.run(folder, false));
    QCOMPARE(f.desktop.messageTexts(), QStringList{"备份失败"});
    QCOMPARE(Names(folder + (readOnly ? "/data" : "")), before);   // no half file, no temporary file
    if (readOnly) QCOMPARE(ReadFile(folder + "/data/账务.edb"), QByteArray("an older backup"));
    QVERIFY(f.everyFileOpen());
}

// Supplies main() and runs the slots. The moc file included after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestBackupRestore)
#include "tst_backup_restore.moc"
