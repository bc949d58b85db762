// The file-copy service and the folder helpers on real files: the progress calls, cancelling and
// failing without a half file, the canonical comparison of paths and the swap of two folders.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileCopy.h"
#include "files/Folders.h"

using namespace lhj;

namespace {

// WriteOnly empties an existing file first, so a target can be reset with the same call. The file
// is closed when the function returns, before a copy reads it. By default a failed check here
// leaves only this helper: the test is marked as failed but goes on.
void WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString &path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one; otherwise the
    // empty-file test would also pass with no copy at all.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray Pattern(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // i * 7 alone would repeat every 256 bytes. The second term shifts the values by one every
    // 4096 bytes, so byte 0 is 0 and byte 4096 is 1, and misplaced blocks of that size show up in
    // a comparison.
    for (qint64 i = 0; i < size; ++i) bytes[i] = char((i * 7 + i / 4096) & 0xFF);
    return bytes;
}

using Calls = QList<QPair<qint64, qint64>>;

}   // namespace

// Each test works in its own QTemporaryDir, which is deleted with its contents when the test
// returns.
class TestFileCopy : public QObject {
    Q_OBJECT
private slots:
    void copiesWithProgressAndReplaces();
    void emptyFileHasOneCall();
    void cancelAtEachCallLeavesTargetAsItWas();
    void notARegularFileFails();
    void batchPutsFilesInPlaceAtCommit();
    void canonicalComparison_data();
    void canonicalComparison();
    void madeFolderMustBeARealFolder();
    void exchangeSwapsTwoFolders();
};

void TestFileCopy::copiesWithProgressAndReplaces() {
    QTemporaryDir dir;
    const qint64 mib = 1 << 20;
    // Two full mebibytes and a rest of 512 bytes, 2097664 in all, so the copy has both whole steps
    // and a short last one.
    const QByteArray bytes = Pattern(2 * mib + 512);
    WriteFile(dir.filePath("source.bin"), bytes);
    // Owner-only access is mode 0600; the target has to end up with the source's mode, which is
    // checked below.
    QFile::setPermissions(dir.filePath("source.bin"), QFile::ReadOwner | QFile::WriteOwner);
    WriteFile(dir.filePath("target.bin"), "old");
    Calls calls;
    const FileCopyResult result =
        CopyFileWithProgress(dir.filePath("source.bin"), dir.filePath("target.bin"), [&](qint64 t, qint64 s) {
            // The callback gets the bytes transferred so far and the total size. Returning 0 lets
            // the copy go on.
            calls.append({t, s});
            return 0;
        });
    QCOMPARE(result, FileCopyResult::Copied);
    QCOMPARE(ReadFile(dir.filePath("target.bin")), bytes);
    const qint64 size = bytes.size();
    // One call comes before any byte is copied, one after each mebibyte, and one at the end when
    // both numbers are equal.
    QCOMPARE(calls, (Calls{{0, size}, {mib, size}, {2 * mib, size}, {size, size}}));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(dir.filePath("target.bin")).constData(), &st), 0);
    // The mask removes the file-type bits, which st_mode holds besides the permissions.
    QCOMPARE(st.st_mode & 0777, 0600u);
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"source.bin", "target.bin"}));
}

void TestFileCopy::emptyFileHasOneCall() {
    QTemporaryDir dir;
    WriteFile(dir.filePath("empty"), QByteArray());
    Calls calls;
    QCOMPARE(CopyFileWithProgress(dir.filePath("empty"), dir.filePath("copy"),
                                  [&](qint64 t, qint64 s) {
                                      calls.append({t, s});
                                      return 0;
                                  }),
             FileCopyResult::Copied);
    // With size 0 the first call is also the last, so it is made once and not twice.
    QCOMPARE(calls, (Calls{{0, 0}}));
    QCOMPARE(ReadFile(dir.filePath("copy")), QByteArray());
}

void TestFileCopy::cancelAtEachCallLeavesTargetAsItWas() {
    QTemporaryDir dir;
    // One mebibyte and 10 bytes give exactly three calls, at 0, at 1048576 and at 1048586, which
    // are the numbers 0, 1 and 2 in the loop.
    WriteFile(dir.filePath("source.bin"), Pattern((1 << 20) + 10));
    // The first call, a middle one and the last one (transferred = size) all cancel.
    for (int cancelAt : {0, 1, 2}) {
        WriteFile(dir.filePath("target.bin"), "old");
        int call = 0;
        QCOMPARE(CopyFileWithProgress(dir.filePath("source.bin"), dir.filePath("target.bin"),
                                      [&](qint64, qint64) { return call++ == cancelAt ? 1 : 0; }),
                 FileCopyResult::Cancelled);
        QCOMPARE(call, cancelAt + 1);
        // This holds for the last call too: every byte has been transferred by then, but the old
        // target has not yet been replaced.
        QCOMPARE(ReadFile(dir.filePath("target.bin")), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"source.bin", "target.bin"}));
    }
}

void TestFileCopy::notARegularFileFails() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    // An ordinary open of a pipe for reading waits for a writer, and there is none here, so a copy
    // that opened it that way would hang instead of failing.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600) == 0);
    WriteFile(dir.filePath("file"), "bytes");
    // The progress callback may be left out, as in all the calls of this test.
    QCOMPARE(CopyFileWithProgress(dir.filePath("folder"), dir.filePath("copy")), FileCopyResult::Failed);
    QCOMPARE(CopyFileWithProgress(dir.filePath("pipe"), dir.filePath("copy")), FileCopyResult::Failed);
    QCOMPARE(CopyFileWithProgress(dir.filePath("missing"), dir.filePath("copy")), FileCopyResult::Failed);
    // Here the source is a regular file and the target is at fault: first it is an existing
    // folder, then its parent folder does not exist.
    QCOMPARE(CopyFileWithProgress(dir.filePath("file"), dir.filePath("folder")), FileCopyResult::Failed);
    QCOMPARE(CopyFileWithProgress(dir.filePath("file"), dir.filePath("nowhere/copy")), FileCopyResult::Failed);
    QVERIFY(!QFile::exists(dir.filePath("copy")));
    QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
}

// Nothing of a batch is in place before its commit; one dropped without a commit leaves the
// targets as they were and no temporary file.
void TestFileCopy::batchPutsFilesInPlaceAtCommit() {
    QTemporaryDir dir;
    WriteFile(dir.filePath("a"), "new a");
    WriteFile(dir.filePath("b"), "new b");
    QVERIFY(QDir(dir.path()).mkdir("to"));
    WriteFile(dir.filePath("to/a"), "old a");
    {
        // The inner block ends the batch's life without a commit, so its clean-up has run before
        // the checks that follow.
        FileCopyBatch dropped;
        // Copied means only that the bytes are ready; the target is still the old one.
        QCOMPARE(dropped.Copy(dir.filePath("a"), dir.filePath("to/a")), FileCopyResult::Copied);
    }
    QCOMPARE(QDir(dir.filePath("to")).entryList(QDir::Files | QDir::Hidden), QStringList{"a"});
    QCOMPARE(ReadFile(dir.filePath("to/a")), QByteArray("old a"));

    FileCopyBatch batch;
    QCOMPARE(batch.Copy(dir.filePath("a"), dir.filePath("to/a")), FileCopyResult::Copied);
    QCOMPARE(batch.Copy(dir.filePath("b"), dir.filePath("to/b")), FileCopyResult::Copied);
    // A copy that fails adds nothing to the batch and does not spoil the two already waiting.
    QCOMPARE(batch.Copy(dir.filePath("missing"), dir.filePath("to/c")), FileCopyResult::Failed);
    QCOMPARE(batch.pendingFiles(), size_t(2));
    // "new a" and "new b" have 5 bytes each; the failed copy counts for nothing.
    QCOMPARE(batch.pendingBytes(), qint64(10));
    QCOMPARE(ReadFile(dir.filePath("to/a")), QByteArray("old a"));
    QVERIFY(!QFile::exists(dir.filePath("to/b")));
    // Commit() returns 0 when the waiting files have been put in place, replacing to/a and
    // creating to/b.
    QCOMPARE(batch.Commit(), 0);
    QCOMPARE(ReadFile(dir.filePath("to/a")), QByteArray("new a"));
    QCOMPARE(ReadFile(dir.filePath("to/b")), QByteArray("new b"));
    QCOMPARE(QDir(dir.filePath("to")).entryList(QDir::Files | QDir::Hidden), (QStringList{"a", "b"}));
    QCOMPARE(batch.Commit(), 0);   // nothing pending
}

void TestFileCopy::canonicalComparison_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");
    QTest::newRow("same") << "/p/data"
                          << "/p/data" << true;
    QTest::newRow("trailing separator, backslashes") << "\\p\\data\\"
                                                     << "/p/data" << true;
    // The missing tail does not prevent an answer: the part that exists is enough to place the
    // path.
    QTest::newRow("below, not yet made") << "/p/data/new/more"
                                         << "/p/data" << true;
    QTest::newRow("through a link") << "/link/data"
                                    << "/p/data" << true;
    QTest::newRow("dot-dot back into it") << "/p/other/../data/x"
                                          << "/p/data" << true;
    // Comparing only the start of the text would accept this, since "/p/data2" begins with
    // "/p/data"; the match has to end at a separator.
    QTest::newRow("a name that starts the same") << "/p/data2"
                                                 << "/p/data" << false;
    QTest::newRow("the folder above") << "/p"
                                      << "/p/data" << false;
    QTest::newRow("relative") << "p/data"
                              << "/p/data" << false;
}

void TestFileCopy::canonicalComparison() {
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    QTemporaryDir dir;
    // p/other is made so that the ".." row steps out of a real folder. The folders of the
    // not-yet-made row are left out on purpose.
    QVERIFY(QDir(dir.path()).mkpath("p/data"));
    QVERIFY(QDir(dir.path()).mkpath("p/other"));
    QVERIFY(QFile::link(dir.filePath("p"), dir.filePath("link")));
    // Paths that start with either kind of slash are moved below the temporary folder. The
    // relative one is passed unchanged, so it reaches the comparison still relative.
    auto under = [&](const QString &p) { return p.startsWith(u'/') || p.startsWith(u'\\') ? dir.path() + p : p; };
    QCOMPARE(IsSameOrInside(under(path), under(folder)), inside);
}

void TestFileCopy::madeFolderMustBeARealFolder() {
    QTemporaryDir dir;
    // The third argument asks for missing parents to be made as well; the call for x/y below
    // leaves it out and fails.
    QVERIFY(MakeFolder(dir.filePath("a/b/c"), 0700, true));
    QVERIFY(MakeFolder(dir.filePath("a/b/c"), 0700));   // already there
    QVERIFY(!MakeFolder(dir.filePath("x/y")));          // no parents without asking
    QVERIFY(QFile::link(dir.filePath("a"), dir.filePath("link")));
    // The link leads to a real folder, yet it is refused: the last part of the path must itself be
    // a folder.
    QVERIFY(!MakeFolder(dir.filePath("link")));
    WriteFile(dir.filePath("file"), "x");
    QVERIFY(!MakeFolder(dir.filePath("file")));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(dir.filePath("a/b/c")).constData(), &st), 0);
    // The second call for the same folder succeeded and the mode is still 0700.
    QCOMPARE(st.st_mode & 0777, 0700u);
}

void TestFileCopy::exchangeSwapsTwoFolders() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("data"));
    WriteFile(dir.filePath("data/old"), "old");
    const QString beside = MakeFolderBeside(dir.filePath("data"), QStringLiteral("restore"));
    // The new folder shares the parent of data, and its name carries an ending that is not fixed,
    // so only the start can be compared.
    QVERIFY(beside.startsWith(dir.filePath("data.restore-")));
    WriteFile(beside + "/new", "new");
    // Both names exist before and after; only their contents change places. The old data is then
    // found under the other name and is not lost.
    QVERIFY(ExchangePaths(beside, dir.filePath("data")));
    QCOMPARE(ReadFile(dir.filePath("data/new")), QByteArray("new"));
    QCOMPARE(ReadFile(beside + "/old"), QByteArray("old"));
    // Both paths must exist. If one is missing the call returns false and, as the next check
    // shows, nothing has moved.
    QVERIFY(!ExchangePaths(beside, dir.filePath("missing")));
    QCOMPARE(ReadFile(beside + "/old"), QByteArray("old"));
}

// These tests open no window, so the variant without a GUI application is enough and needs no
// display.
QTEST_GUILESS_MAIN(TestFileCopy)
#include "tst_file_copy.moc"
