// Settings files: values read back exactly, other lines kept byte for byte, refused writes
// change nothing, files from the Windows program (GBK) are read.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "support/FullDisk.h"
#include "support/Watchdog.h"
#include "text/IniFile.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// A file that cannot be opened gives the same result as an empty one, so tests that care about
// absence ask QFile::exists.
QByteArray ReadBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// As this returns void, a failed check leaves only the helper and the test carries on with the
// failure recorded.
void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QString U(const char *utf8) { return QString::fromUtf8(utf8); }

}   // namespace

// The temporary folder is shared by the whole run, while path_ is set before and its file removed
// after each test. A test therefore starts with no settings file and writes the one it needs.
class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        // The Chinese name puts non-ASCII paths through the reads and writes of nearly all the
        // tests.
        path_ = dir_.filePath(U("默认显示.ini"));
    }
    // Removes a FIFO as well, and for a link only the link itself, never /dev/zero. The result is
    // ignored because some tests leave no file.
    void cleanup() { QFile::remove(path_); }

    void missingReadsEmpty();
    void valuesReadBackExactly();
    void otherLinesKeptByteForByte();
    void newKeysAndSections();
    void matching();
    void lineBreaksAndNulRefused();
    void gbkFileReadAndRewrittenAsUtf8();
    void failedWritesReportFalse();
    void aFullDiskKeepsTheFile();
    void writtenPrivate();
    void specialFilesReadEmpty_data();
    void specialFilesReadEmpty();

private:
    QTemporaryDir dir_;
    QString path_;
};

void TestIniFile::missingReadsEmpty() {
    QCOMPARE(ReadIniItem(path_, U("基本"), U("分类")), QString());
    // Reading must not create the file.
    QVERIFY(!QFile::exists(path_));
    WriteBytes(path_, "[基本]\n分类=账务\n");
    // A missing section and a missing key both read as an empty string, the same as a missing
    // file.
    QCOMPARE(ReadIniItem(path_, U("其他"), U("分类")), QString());
    QCOMPARE(ReadIniItem(path_, U("基本"), U("项目")), QString());
    QCOMPARE(ReadIniItem(path_, U("基本"), U("分类")), U("账务"));
    // A path written with "\" names the same file.
    QCOMPARE(ReadIniItem(QString(path_).replace(u'/', u'\\'), U("基本"), U("分类")), U("账务"));
}

void TestIniFile::valuesReadBackExactly() {
    // Values that could pass for file syntax or lose something on the way: further "=" signs,
    // outer blanks, a section header, quotes, a comment mark, a lone tab and a character outside
    // the 16-bit range. Only the first "=" of a line divides key from value, so "x==y" comes back
    // whole.
    const QString values[] = {U("a=b"),        U("  spaced  "),
                              QString(),       U("中文值"),
                              U("x==y"),       U("[not a section]"),
                              U("\"quoted\""), U(";comment"),
                              U("\t"),         U("2009年3月5日8时5分0秒"),
                              U("😀 tab\there")};
    int k = 0;
    for (const QString &value : values) {
        const QString key = U("键%1").arg(k++);
        // Each value is read back at once, while the file grows by one line per turn.
        QVERIFY(WriteIniItem(path_, U("基本"), key, value));
        QCOMPARE(ReadIniItem(path_, U("基本"), key), value);
    }
    // Overwriting with a longer and then a shorter value, then reading all again.
    QVERIFY(WriteIniItem(path_, U("基本"), U("键0"), U("a much longer value = with equals")));
    QVERIFY(WriteIniItem(path_, U("基本"), U("键0"), U("")));
    QCOMPARE(ReadIniItem(path_, U("基本"), U("键0")), QString());
    // Starts at 1 because key 0 has been overwritten. Reading the rest again shows that changing
    // the length of the first line did not disturb the lines after it.
    for (k = 1; k < int(std::size(values)); ++k) QCOMPARE(ReadIniItem(path_, U("基本"), U("键%1").arg(k)), values[k]);
    // Written as UTF-8.
    QVERIFY(ReadBytes(path_).contains("键3=中文值\n"));
}

void TestIniFile::otherLinesKeptByteForByte() {
    // Gathers what a rewrite could easily tidy away: a byte order mark, CRLF endings, outer
    // blanks, an empty line, a line without "=" and a last line without a line break.
    const QByteArray before = "\xEF\xBB\xBF; kept comment\r\n"
                              "[基本]\r\n"
                              "分类=账务\r\n"
                              "  项目 = 房租  \r\n"
                              "\r\n"
                              "[备份]\r\n"
                              "分类=other section\r\n"
                              "weird line without equals\r\n"
                              "last=no newline at end";
    WriteBytes(path_, before);
    // Blanks around the key are ignored, but the value starts right after "=": its leading blank
    // and two trailing ones belong to it, and the CR does not.
    QCOMPARE(ReadIniItem(path_, U("基本"), U("项目")), U(" 房租  "));
    QCOMPARE(ReadIniItem(path_, U("备份"), U("last")), U("no newline at end"));

    // The key 分类 also stands in the section 备份, whose line must stay as it is.
    QVERIFY(WriteIniItem(path_, U("基本"), U("分类"), U("网址")));
    QByteArray expected = before;
    expected.replace("分类=账务\r\n", "分类=网址\r\n");
    QCOMPARE(ReadBytes(path_), expected);

    // The key keeps its own spelling with blanks; only the value changes.
    QVERIFY(WriteIniItem(path_, U("基本"), U("项目"), U("水电")));
    // The blank before "=" belongs to the key's side and stays; the one after it was part of the
    // old value and goes with it.
    expected.replace("  项目 = 房租  \r\n", "  项目 =水电\r\n");
    QCOMPARE(ReadBytes(path_), expected);

    QVERIFY(WriteIniItem(path_, U("备份"), U("last"), U("x")));
    // The last line had no line break and must not gain one.
    expected.replace("last=no newline at end", "last=x");
    QCOMPARE(ReadBytes(path_), expected);

    // Writing the value the file already holds leaves it alone.
    QVERIFY(WriteIniItem(path_, U("备份"), U("last"), U("x")));
    QCOMPARE(ReadBytes(path_), expected);
}

void TestIniFile::newKeysAndSections() {
    WriteBytes(path_, "[基本]\r\na=1\r\n\r\n[备份]\r\nb=2");
    // The new line goes straight after a=1, before the empty line that separates the sections.
    QVERIFY(WriteIniItem(path_, U("基本"), U("新"), U("3")));
    // b=2 ends the file without a line break, so one has to be added first, or the result would be
    // "b=2c=4".
    QVERIFY(WriteIniItem(path_, U("备份"), U("c"), U("4")));
    QVERIFY(WriteIniItem(path_, U("设置"), U("RememberPassPhrase"), U("kov-bramt")));
    // New keys go after the last item of their section; new sections at the end; the file's
    // CRLF line endings are followed.
    QCOMPARE(ReadBytes(path_), QByteArray("[基本]\r\na=1\r\n新=3\r\n\r\n[备份]\r\nb=2\r\nc=4\r\n"
                                          "[设置]\r\nRememberPassPhrase=kov-bramt\r\n"));

    QFile::remove(path_);
    // With no file to take line endings from, a new one is created with plain LF.
    QVERIFY(WriteIniItem(path_, U("基本"), U("分类"), U("账务")));
    QCOMPARE(ReadBytes(path_), QByteArray("[基本]\n分类=账务\n"));
}

void TestIniFile::matching() {
    WriteBytes(path_, "  [基本]  \nKey=upper\nkey=lower\n 分类 =blank around key\n[基本 ]\nx=other\n"
                      "[基本]\nlater=second block\nKey=not first\n");
    // The section 基本 occurs twice. The first match wins, so the later "Key=not first" is not seen,
    // yet a key found only in the second block is still reached.
    QCOMPARE(ReadIniItem(path_, U("基本"), U("Key")), U("upper"));
    QCOMPARE(ReadIniItem(path_, U("基本"), U("key")), U("lower"));
    // Keys are compared with case, so KEY matches neither Key nor key.
    QCOMPARE(ReadIniItem(path_, U("基本"), U("KEY")), QString());
    QCOMPARE(ReadIniItem(path_, U("基本"), U("分类")), U("blank around key"));
    QCOMPARE(ReadIniItem(path_, U("基本"), U("x")), QString());   // "[基本 ]" is another section
    // Blanks outside the brackets are ignored, as in the first line, but a blank inside them is
    // part of the section's name.
    QCOMPARE(ReadIniItem(path_, U("基本 "), U("x")), U("other"));
    QCOMPARE(ReadIniItem(path_, U("基本"), U("later")), U("second block"));
    // A name that is only the start of a section's name does not match.
    QCOMPARE(ReadIniItem(path_, U("基"), U("Key")), QString());
}

void TestIniFile::lineBreaksAndNulRefused() {
    const QByteArray before = "[基本]\n分类=账务\n";
    WriteBytes(path_, before);
    // Written out, a line break would split one item into two lines. Each string is tried as
    // value, key and section name in turn.
    const QString bad[] = {U("a\rb"), U("a\nb"), QString(QChar(u'\0')), U("x\r\n")};
    for (const QString &b : bad) {
        QVERIFY(!WriteIniItem(path_, U("基本"), U("分类"), b));
        QVERIFY(!WriteIniItem(path_, U("基本"), b, U("v")));
        QVERIFY(!WriteIniItem(path_, b, U("分类"), U("v")));
    }
    // Keys that could never be read back as themselves.
    QVERIFY(!WriteIniItem(path_, U("基本"), U("a=b"), U("v")));
    QVERIFY(!WriteIniItem(path_, U("基本"), QString(), U("v")));
    // Blanks around a key are dropped when reading, so " 分类" would be found as "分类".
    QVERIFY(!WriteIniItem(path_, U("基本"), U(" 分类"), U("v")));
    // "[x=y]" would look like a section header instead of an item.
    QVERIFY(!WriteIniItem(path_, U("基本"), U("[x"), U("y]")));
    // Half of a surrogate pair has no UTF-8 form, so it could not be read back as written.
    QVERIFY(!WriteIniItem(path_, U("基本"), U("分类"), QString(QChar(0xD800))));
    QCOMPARE(ReadBytes(path_), before);

    const QString missing = dir_.filePath(U("新.ini"));
    // The refusal has to come before the file is created.
    QVERIFY(!WriteIniItem(missing, U("基本"), U("分类"), U("a\nb")));
    QVERIFY(!QFile::exists(missing));
}

void TestIniFile::gbkFileReadAndRewrittenAsUtf8() {
    // "[基本]\r\n用户名=张三\r\n皮肤=真\r\n" in the GBK code page.
    WriteBytes(path_, "\x5B\xBB\xF9\xB1\xBE\x5D\x0D\x0A\xD3\xC3\xBB\xA7\xC3\xFB\x3D\xD5\xC5\xC8\xFD\x0D\x0A"
                      "\xC6\xA4\xB7\xF4\x3D\xD5\xE6\x0D\x0A");
    QCOMPARE(ReadIniItem(path_, U("基本"), U("用户名")), U("张三"));
    QCOMPARE(ReadIniItem(path_, U("基本"), U("皮肤")), U("真"));
    // Only one value changes, but the whole file is converted: the untouched 用户名 line comes out in
    // UTF-8 as well, since one file cannot hold both encodings. The CRLF endings stay.
    QVERIFY(WriteIniItem(path_, U("基本"), U("皮肤"), U("假")));
    QCOMPARE(ReadBytes(path_), QByteArray("[基本]\r\n用户名=张三\r\n皮肤=假\r\n"));
}

void TestIniFile::failedWritesReportFalse() {
    // A missing folder is a failure; it is not created on the way.
    QVERIFY(!WriteIniItem(dir_.filePath(U("no such folder/基本.ini")), U("基本"), U("a"), U("b")));
    QVERIFY(QDir(dir_.path()).mkdir(U("a folder")));
    QVERIFY(!WriteIniItem(dir_.filePath(U("a folder")), U("基本"), U("a"), U("b")));
    QVERIFY(QFileInfo(dir_.filePath(U("a folder"))).isDir());

    const QByteArray before = "[基本]\na=1\n";
    // Permission bits do not stop root, so the rest could not fail as expected. The checks above
    // hold for root too and therefore come first.
    if (geteuid() == 0) QSKIP("root writes into read-only folders");
    QTemporaryDir readOnly;
    const QString file = readOnly.filePath(U("基本.ini"));
    WriteBytes(file, before);
    // Takes write permission from the folder, not from the file: no new file can be created in it
    // or renamed into place.
    QVERIFY(QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool written = WriteIniItem(file, U("基本"), U("a"), U("2"));
    // Restored before the result is checked, since a failing QVERIFY returns and QTemporaryDir
    // could not empty a read-only folder.
    QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(ReadBytes(file), before);
}

// A full disk: the write reports failure and the file keeps every byte (a user's own pass phrase
// is not lost to an empty file).
void TestIniFile::aFullDiskKeepsTheFile() {
    QTemporaryDir dir;
    FullDisk disk(dir.path());
    const QString path = dir.filePath(U("基本.ini"));
    const QByteArray before = "[设置]\nRememberPassPhrase=我的口令\n";
    WriteBytes(path, before);
    disk.fill();
    // Once with a key that would be added and once with the one already there, so both ways of
    // changing the text are covered.
    QVERIFY(!WriteIniItem(path, U("设置"), U("HomePageAddress"), U("x")));
    QVERIFY(!WriteIniItem(path, U("设置"), U("RememberPassPhrase"), U("y")));
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(ReadIniItem(path, U("设置"), U("RememberPassPhrase")), U("我的口令"));
    disk.free();
    QVERIFY(WriteIniItem(path, U("设置"), U("RememberPassPhrase"), U("y")));
}

// Settings hold the pass phrase and the addresses the program opens: 0600 whatever the umask or
// the mode the file had.
void TestIniFile::writtenPrivate() {
    // With no umask in the way, the mode of the new file is the one the writer asked for. The
    // umask is put back before the first check can return.
    const mode_t saved = ::umask(0);
    const bool created = WriteIniItem(path_, U("设置"), U("a"), U("1"));
    ::umask(saved);
    QVERIFY(created);
    // Qt reports the owner's rights twice when the owner is the current user: as Owner and as User
    // flags.
    QCOMPARE(QFile::permissions(path_), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QVERIFY(QFile::setPermissions(path_, QFile::permissions(path_) | QFile::ReadGroup | QFile::ReadOther));
    // The value has to differ from "1", because writing the value already held leaves the file
    // alone, and its widened mode with it.
    QVERIFY(WriteIniItem(path_, U("设置"), U("a"), U("2")));
    QCOMPARE(QFile::permissions(path_), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

// A FIFO or a link to a device in place of the file: nothing blocks, nothing is read or written.
void TestIniFile::specialFilesReadEmpty_data() {
    QTest::addColumn<QString>("target");
    // An empty target stands for the FIFO, which has nothing to link to.
    QTest::newRow("FIFO") << QString();
    QTest::newRow("link to /dev/zero") << U("/dev/zero");
}

void TestIniFile::specialFilesReadEmpty() {
    QFETCH(QString, target);
    if (target.isEmpty())
        QCOMPARE(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(target, path_));
    // Covers the read and the write, as opening a FIFO can block in either direction.
    Watchdog dog(std::chrono::seconds(5), "settings file");
    QCOMPARE(ReadIniItem(path_, U("设置"), U("RememberPassPhrase")), QString());
    QVERIFY(!WriteIniItem(path_, U("设置"), U("RememberPassPhrase"), U("x")));
    // isFile follows links, so this fails if the write put a regular file in place of the FIFO or
    // the link.
    QVERIFY(!QFileInfo(path_).isFile());
}

QTEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
