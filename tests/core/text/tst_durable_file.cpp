// Replacing a file: on a full disk or at any failing step the old file stays whole and no
// temporary file is left; modes; links. Reading: only regular files, never blocking, capped on
// the bytes actually read.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include "support/FullDisk.h"
#include "support/Watchdog.h"
#include "text/DurableFile.h"

using namespace lhj;
using namespace lhj::test;
using namespace std::chrono_literals;

// ReplaceStep and FileRead::Status are column types in the data tables below, so QVariant has to
// know them.
Q_DECLARE_METATYPE(lhj::ReplaceStep)
Q_DECLARE_METATYPE(lhj::FileRead::Status)

namespace {

// The marker keeps a file that cannot be opened from comparing equal to an empty one.
QByteArray ReadBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failing QVERIFY here returns only from this helper: the failure is recorded, but the calling
// test runs on. The file is closed when f goes out of scope, so the bytes are there for the
// caller.
void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// stat follows links, so a link reports its target's mode. A failed stat gives 0, which matches
// none of the expected modes.
unsigned ModeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// The folder's entries, hidden ones too (a temporary file starts with "."), the filler left out.
QStringList Entries(const QString &folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral(".filler"));
    return names;
}

}   // namespace

class TestDurableFile : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each data row, failed ones too, so a step armed in one row cannot
    // fail a replacement in the next.
    void cleanup() { FailReplaceStepForTests(ReplaceStep::None); }

    void aFullDiskKeepsTheOldFile();
    void aFailingStepKeepsTheOldFile_data();
    void aFailingStepKeepsTheOldFile();
    void modes_data();
    void modes();
    void replacingThroughALinkWritesItsTarget();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
};

void TestDurableFile::aFullDiskKeepsTheOldFile() {
    QTemporaryDir dir;
    // Declared after dir, so it is destroyed first, while the folder still exists.
    FullDisk disk(dir.path());
    const QString path = dir.filePath(QStringLiteral("基本.ini"));
    // The old file has to be on the disk before it is filled.
    WriteBytes(path, "[设置]\nRememberPassPhrase=my own\n");
    disk.fill();
    QString error;
    // Short and long: a short write is buffered and fails only at the flush in some writers.
    for (const QByteArray &bytes : {QByteArray("[设置]\nRememberPassPhrase=x\n"), QByteArray(200000, 'x')}) {
        QVERIFY(!ReplaceFileDurably(path, bytes, FileMode::Private, &error));
        QVERIFY(!error.isEmpty());
        // The checks run after each attempt, so the second one also starts from the untouched old
        // file.
        QCOMPARE(ReadBytes(path), QByteArray("[设置]\nRememberPassPhrase=my own\n"));
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("基本.ini")});
    }
    disk.free();
    // With space back the same call succeeds, so the failed attempts left nothing behind that
    // blocks a later one.
    QVERIFY(ReplaceFileDurably(path, "new", FileMode::Private));
    QCOMPARE(ReadBytes(path), QByteArray("new"));
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("基本.ini")});
}

void TestDurableFile::aFailingStepKeepsTheOldFile_data() {
    QTest::addColumn<ReplaceStep>("step");
    QTest::addColumn<QByteArray>("left");   // what the file holds afterwards
    QTest::newRow("write") << ReplaceStep::Write << QByteArray("old");
    QTest::newRow("sync") << ReplaceStep::Sync << QByteArray("old");
    QTest::newRow("rename") << ReplaceStep::Rename << QByteArray("old");
    // After the rename the new file is in place, but not known to survive a crash: not a success.
    QTest::newRow("folder sync") << ReplaceStep::FolderSync << QByteArray("new");
}

void TestDurableFile::aFailingStepKeepsTheOldFile() {
    QFETCH(ReplaceStep, step);
    QFETCH(QByteArray, left);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pass.dat"));
    WriteBytes(path, "old");
    // Armed just before the call. The old file is written through QFile, not through the
    // replacement steps.
    FailReplaceStepForTests(step);
    QString error;
    // The result is false for "folder sync" too, although the file then holds the new bytes. A
    // caller cannot take false to mean that the old content is still there.
    QVERIFY(!ReplaceFileDurably(path, "new", FileMode::Private, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(ReadBytes(path), left);
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("pass.dat")});
}

void TestDurableFile::modes_data() {
    QTest::addColumn<FileMode>("mode");
    QTest::addColumn<int>("umask");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<unsigned>("expected");
    // A umask of 0 removes no permission bits, so 0600 has to come from the replacement itself.
    QTest::newRow("private, umask 000") << FileMode::Private << 0 << false << 0600u;
    // The old file's 0644 must not carry over to the private one.
    QTest::newRow("private over a 0644 file") << FileMode::Private << 022 << true << 0600u;
    // An ordinary new file starts from 0666 less the umask: 022 leaves 0644 and 077 leaves 0600.
    // In the last row the existing file is 0644, yet the umask decides.
    QTest::newRow("document, umask 022") << FileMode::Document << 022 << false << 0644u;
    QTest::newRow("document, umask 077") << FileMode::Document << 077 << true << 0600u;
}

void TestDurableFile::modes() {
    QFETCH(FileMode, mode);
    QFETCH(int, umask);
    QFETCH(bool, existing);
    QFETCH(unsigned, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EXCEL.xls"));
    if (existing) {
        WriteBytes(path, "old");
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    // The umask belongs to the whole process. It is set after the old file is prepared and put
    // back before QVERIFY, which returns on failure and would leave it changed for later tests.
    const mode_t saved = ::umask(mode_t(umask));
    const bool replaced = ReplaceFileDurably(path, "bytes", mode);
    ::umask(saved);
    QVERIFY(replaced);
    QCOMPARE(ModeOf(path), expected);
}

void TestDurableFile::replacingThroughALinkWritesItsTarget() {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept.ini"));
    const QString link = dir.filePath(QStringLiteral("基本.ini"));
    WriteBytes(target, "old");
    QVERIFY(QFile::link(target, link));
    QVERIFY(ReplaceFileDurably(link, "new", FileMode::Private));
    // A rename onto the link's own path would turn the link into a plain file and leave kept.ini
    // old. The link has to be resolved first, so that its target is the one replaced.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadBytes(target), QByteArray("new"));
    // A FIFO in the file's place is not replaced (nor opened).
    const QString fifo = dir.filePath(QStringLiteral("pass.dat"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a FIFO for writing waits for a reader, and there is none here, so the file type has
    // to be checked before an open that could block.
    QVERIFY(!ReplaceFileDurably(fifo, "new", FileMode::Private));
    QVERIFY(!IsRegularFile(fifo));
}

// The cap is 10 bytes. Exactly 10 are read in full, while 11 are refused with no bytes returned,
// not cut short. A dangling link counts as missing, not as refused.
void TestDurableFile::onlyRegularFilesAreRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileRead::Status>("status");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("regular file") << "regular" << FileRead::Read << QByteArray("0123456789");
    QTest::newRow("link to a regular file") << "link" << FileRead::Read << QByteArray("0123456789");
    QTest::newRow("missing") << "missing" << FileRead::Missing << QByteArray();
    QTest::newRow("dangling link") << "dangling" << FileRead::Missing << QByteArray();
    QTest::newRow("longer than the cap") << "long" << FileRead::Refused << QByteArray();
    QTest::newRow("FIFO") << "fifo" << FileRead::Refused << QByteArray();
    // /dev/zero never ends, so reading until the end of the file would not finish.
    QTest::newRow("link to /dev/zero") << "zero" << FileRead::Refused << QByteArray();
    QTest::newRow("folder") << "folder" << FileRead::Refused << QByteArray();
    // A regular file that reports size 0 and yields more than the cap.
    QTest::newRow("link to a /proc file") << "proc" << FileRead::Refused << QByteArray();
}

void TestDurableFile::onlyRegularFilesAreRead() {
    QFETCH(QString, kind);
    QFETCH(FileRead::Status, status);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("基本.ini"));
    const QString other = dir.filePath(QStringLiteral("other"));
    // Each branch sets up one kind at path. "missing" matches none of them, so nothing exists
    // there.
    if (kind == "regular") WriteBytes(path, "0123456789");
    if (kind == "link") {
        WriteBytes(other, "0123456789");
        QVERIFY(QFile::link(other, path));
    }
    // other is not created for this kind, so the link points at nothing.
    if (kind == "dangling") QVERIFY(QFile::link(other, path));
    if (kind == "long") WriteBytes(path, "0123456789A");
    if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == "zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    if (kind == "folder") QVERIFY(QDir().mkdir(path));
    if (kind == "proc") QVERIFY(QFile::link(QStringLiteral("/proc/self/maps"), path));
    // Started after the setup, so the five seconds cover the read. Opening a FIFO for reading
    // normally waits for a writer, which would hang the test.
    Watchdog dog(5s, "ReadRegularFile");
    const FileRead read = ReadRegularFile(path, 10);
    QCOMPARE(read.status, status);
    // Rows with any status but Read expect empty bytes, so no partial content comes back with a
    // refusal.
    QCOMPARE(read.bytes, bytes);
}

// Runs with a QCoreApplication, as nothing here needs a display.
QTEST_GUILESS_MAIN(TestDurableFile)
#include "tst_durable_file.moc"
