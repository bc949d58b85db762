// The copy engine and CopyProgressWindow on real folders: the window's controls, the figures and
// bars, a copy by hand with its clash questions answered each way, the single file's prefix,
// the refusal to copy a folder onto itself, stopping a copy, and failures reported.
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "MaintenanceFixture.h"
#include "maintenance/CopyEngine.h"
#include "maintenance/CopyProgressWindow.h"
#include "maintenance/MaintenanceState.h"
#include "support/RunState.h"
#include "support/ScriptedDesktop.h"
#include "text/DateTime.h"

using namespace lhj;
using namespace lhj::test;

namespace {

constexpr qint64 kMiB = 1 << 20;
const QString kStopQuestion = QStringLiteral("确认终止复制吗？");

QByteArray Bytes(qint64 size, char fill) { return QByteArray(size, fill); }

// Every file below the folder with its size, as "path size", sorted.
QStringList Tree(const QString &folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << it.filePath().mid(folder.size()) + u' ' + QString::number(it.fileInfo().size());
    }
    files.sort();
    return files;
}

// The three lines of figures and the two bars.
QStringList Figures(CopyProgressWindow *w) {
    return {w->文件信息->text(), w->动态标签->text(), w->时间标签->text(), QString::number(w->单进度条->value()),
            QString::number(w->总进度条->value())};
}

struct CopyFixture {
    ScriptedDesktop desktop;
    QTemporaryDir dir;
    DateTime now = TempProgram::day(2009, 3, 5, 10, 0);

    CopyFixture() {
        ResetRunState();
        SetClockForTests(now);
    }
    ~CopyFixture() {
        CloseCopyProgressWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetRunState();
    }
    QString path(const QString &rest) const { return JoinPath(dir.path(), rest); }
    void advanceClock(int seconds) {
        now = AddToDateTime(now, TimeUnit::Second, seconds);
        SetClockForTests(now);
    }
    void makeFile(const QString &rest, const QByteArray &bytes) {
        QVERIFY(QDir().mkpath(ParentOf(path(rest))));
        WriteFile(path(rest), bytes);
    }
    static QString ParentOf(const QString &p) { return p.left(p.lastIndexOf(u'/')); }
};

}   // namespace

class TestCopyWindow : public QObject {
    Q_OBJECT
private slots:
    void windowOpensWithThePaths();
    void figuresShown_data();
    void figuresShown();
    void copyByHandWithClashes();
    void chosenFileShowsItsSize();
    void singleFileTakesThePrefixOnce();
    void silentCopyReplacesWithoutAsking();
    void copyOntoItselfRefused_data();
    void copyOntoItselfRefused();
    void stopAsksAndLeavesNoHalfFile();
    void failedFilesAreReported();
};

// A path without a drive part opens the window with the paths and copies nothing.
void TestCopyWindow::windowOpensWithThePaths() {
    CopyFixture f;
    QVERIFY(!CopyWithProgress(QStringLiteral("备份"), f.path("/x"), 1));
    CopyProgressWindow *w = CopyWindowIfOpen();
    QVERIFY(w && w->isVisible());
    QVERIFY(!w->isModal());
    QCOMPARE(w->windowTitle(), QStringLiteral("进度复制目录或文件"));
    QCOMPARE(w->size(), QSize(384, 312));
    QCOMPARE(
        (QStringList{w->标签2->text(), w->标签10->text(), w->源文件->text(), w->选择源文件->text(), w->标签20->text(),
                     w->目标位置->text(), w->选择目标目录->text(), w->开始复制->text(), w->关闭->text()}),
        (QStringList{"复　制　文　件", "源目录", "备份", "浏览", "目标目录", f.path("/x"), "浏览", "开始复制",
                     "关闭"}));
    QCOMPARE(w->标签2->width(), 384);
    QCOMPARE(Figures(w), (QStringList{"", "", "", "0", "0"}));
    QCOMPARE(w->单进度条->maximum(), 100);
    // 开始复制 with an unusable path closes the window without copying; the window goes once
    // the event loop runs.
    QPointer<CopyProgressWindow> guard = w;
    w->开始复制->click();
    QVERIFY(!w->isVisible());
    QVERIFY(!CopyWindowIfOpen());
    QCOMPARE(f.desktop.messageTexts(), QStringList());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    QCOMPARE(Names(f.dir.path()), QStringList());
}

void TestCopyWindow::figuresShown_data() {
    QTest::addColumn<qint64>("transferred");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("doneBefore");
    QTest::addColumn<bool>("copyingFile");
    QTest::addColumn<QStringList>("figures");
    // Ten seconds after the start throughout.
    QTest::newRow("a 1536-byte file completes half of 3 MiB")
        << qint64(1536) << qint64(1536) << 2 << 3 * kMiB << 3 * kMiB / 2 - 1536 << true
        << QStringList{"正在复制：a.txt   大小：1.5KB", "    文件总数:2 （3MB）        已完成：50%",
                       "   已用时间：10秒         剩余时间：10秒", "100", "50"};
    QTest::newRow("a single file a quarter through")
        << kMiB * 3 / 4 << 3 * kMiB << 1 << qint64(0) << qint64(0) << true
        << QStringList{"正在复制：a.txt   大小：3072KB", "    文件总数:1 （3MB）        已完成：25%",
                       "   已用时间：10秒         剩余时间：30秒", "25", "25"};
    QTest::newRow("an empty file of an empty job")
        << qint64(0) << qint64(0) << 3 << qint64(0) << qint64(0) << true
        << QStringList{"正在复制：a.txt   大小：0KB", "    文件总数:3 （0MB）        已完成：0%",
                       "   已用时间：10秒         剩余时间：0秒", "100", "0"};
    QTest::newRow("the totals before the first file")
        << qint64(0) << qint64(1310720) << 3 << qint64(1310720) << qint64(0) << false
        << QStringList{"正在复制：a.txt   大小：1280KB", "    文件总数:3 （1.25MB）        已完成：0%",
                       "   已用时间：10秒         剩余时间：0秒", "0", "0"};
    QTest::newRow("more than the count (a file grew)")
        << qint64(2048) << qint64(2048) << 2 << qint64(1024) << qint64(0) << true
        << QStringList{"正在复制：a.txt   大小：2KB", "    文件总数:2 （0MB）        已完成：100%",
                       "   已用时间：10秒         剩余时间：0秒", "100", "100"};
}

void TestCopyWindow::figuresShown() {
    QFETCH(qint64, transferred);
    QFETCH(qint64, size);
    QFETCH(int, fileCount);
    QFETCH(qint64, total);
    QFETCH(qint64, doneBefore);
    QFETCH(bool, copyingFile);
    QFETCH(QStringList, figures);
    CopyFixture f;
    CopyProgressWindow *w = ShowCopyProgressWindow();
    CopyJob &job = TheCopyJob();
    job.currentName = QStringLiteral("a.txt");
    job.currentSource = QStringLiteral("/源/");
    job.fileCount = fileCount;
    job.totalBytes = total;
    job.doneBytes = doneBefore;
    job.copyingFile = copyingFile;
    job.startTime = f.now;
    f.advanceClock(10);
    ShowCopyProgress(transferred, size);
    QCOMPARE(Figures(w), figures);
    QCOMPARE(w->源文件->text(), QStringLiteral("/源/"));
}

// The user picks the source folder (twice) and the target, starts the copy and answers the
// clash questions: No replaces this one, Cancel skips it, Yes replaces every later one.
void TestCopyWindow::copyByHandWithClashes() {
    CopyFixture f;
    const QString source = f.path("/源");
    f.makeFile("/源/a.txt", Bytes(1536, 'a'));
    f.makeFile("/源/b.bin", Bytes(kMiB, 'b'));
    f.makeFile("/源/c.bin", Bytes(kMiB, 'c'));
    f.makeFile("/源/d.bin", Bytes(kMiB - 1536, 'd'));
    f.makeFile("/源/.cache/x", QByteArray());   // counted, not copied
    f.makeFile("/源/sub/f.txt", QByteArray());
    for (const char *name : {"b.bin", "c.bin", "d.bin"}) f.makeFile(QStringLiteral("/目标/源/") + name, "old");
    QVERIFY(!CopyWithProgress(QString(), QString(), 0));
    CopyProgressWindow *w = CopyWindowIfOpen();
    QVERIFY(w);

    f.desktop.openFileAnswers = {source + "/请直接选择目录或文件", source + "/请直接选择目录或文件"};
    f.desktop.folderAnswers = {f.path("/目标")};
    const QString counted = QStringLiteral("    文件总数:6 （3MB）        已完成：0%");
    w->选择源文件->click();
    QCOMPARE(w->源文件->text(), source + "/");
    QCOMPARE(w->动态标签->text(), counted);
    w->选择源文件->click();
    QCOMPARE(w->动态标签->text(), counted);
    w->选择目标目录->click();
    QCOMPARE(w->目标位置->text(), f.path("/目标"));
    QCOMPARE(f.desktop.openFileDialogs.size(), 2);
    QCOMPARE(f.desktop.openFileDialogs.at(0).title, QStringLiteral("请选择     复制的文件或目录"));
    QCOMPARE(f.desktop.openFileDialogs.at(0).initialName, QStringLiteral("请直接选择目录或文件"));
    QCOMPARE(f.desktop.folderDialogs, QStringList{"请选择目标目录"});

    QList<QStringList> seen;   // the window at each question
    QStringList buttons;
    const QList<int> answers = {mb::IdNo, mb::IdCancel, mb::IdYes};
    f.desktop.onMessageBox = [&](const MessageBoxCall &) {
        CopyProgressWindow *open = CopyWindowIfOpen();
        seen << Figures(open);
        buttons = {open->关闭->text(), open->开始复制->isEnabled() ? "on" : "off",
                   open->选择源文件->isEnabled() ? "on" : "off"};
        f.advanceClock(5);   // seconds in a question do not count
        return answers.value(int(seen.size()) - 1, mb::IdCancel);
    };
    w->开始复制->click();

    QCOMPARE(f.desktop.messageBoxes.size(), 3);
    const MessageBoxCall &first = f.desktop.messageBoxes.first();
    QCOMPARE(first.text,
             QStringLiteral("　　发现同名文件：　b.bin\r\n\r\n是＝全部覆盖(不再提示)　　否＝仅本次覆盖　　取消＝跳过"));
    QCOMPARE(first.flags, 0x23);
    QCOMPARE(first.title, QStringLiteral("复制文件发现同名文件，请选择操作方式"));
    QVERIFY(f.desktop.messageTexts().at(2).contains(QStringLiteral("d.bin")));
    // At the question on c.bin, b.bin is complete: a third of the job, no time counted yet.
    QCOMPARE(seen.at(1), (QStringList{"正在复制：b.bin   大小：1024KB", "    文件总数:6 （3MB）        已完成：33%",
                                      "   已用时间：0秒         剩余时间：0秒", "100", "33"}));
    QCOMPARE(buttons, (QStringList{"终止", "off", "off"}));
    QCOMPARE(Tree(f.path("/目标/源")),
             (QStringList{"/a.txt 1536", "/b.bin 1048576", "/c.bin 3", "/d.bin 1047040", "/sub/f.txt 0"}));
    QCOMPARE(ReadFile(f.path("/目标/源/b.bin")), Bytes(kMiB, 'b'));
    QVERIFY(!CopyWindowIfOpen());
}

void TestCopyWindow::chosenFileShowsItsSize() {
    CopyFixture f;
    f.makeFile("/表.txt", Bytes(1536, 'x'));
    CopyProgressWindow *w = ShowCopyProgressWindow();
    f.desktop.openFileAnswers = {f.path("/表.txt")};
    w->选择源文件->click();
    QCOMPARE(w->源文件->text(), f.path("/表.txt"));
    QCOMPARE(Figures(w), (QStringList{"正在复制：表.txt   大小：1.5KB", "    文件总数:1 （0MB）        已完成：0%",
                                      "   已用时间：0秒         剩余时间：0秒", "0", "0"}));
    // A cancelled dialog changes nothing; a cancelled folder dialog empties the target.
    w->目标位置->setText(QStringLiteral("x"));
    w->选择源文件->click();
    w->选择目标目录->click();
    QCOMPARE(w->源文件->text(), f.path("/表.txt"));
    QCOMPARE(w->目标位置->text(), QString());
}

void TestCopyWindow::singleFileTakesThePrefixOnce() {
    CopyFixture f;
    f.makeFile("/源/表.txt", "first");
    f.makeFile("/目标/表.txt", "kept");
    QVERIFY(CopyWithProgress(f.path("/源/表.txt"), f.path("/目标"), 1));
    WriteFile(f.path("/源/表.txt"), "second");
    QVERIFY(CopyWithProgress(f.path("/源/表.txt"), f.path("/目标/"), 1));
    QCOMPARE(Names(f.path("/目标")), (QStringList{"复件_表.txt", "表.txt"}));
    QCOMPARE(ReadFile(f.path("/目标/表.txt")), QByteArray("kept"));
    QCOMPARE(ReadFile(f.path("/目标/复件_表.txt")), QByteArray("second"));
    QVERIFY(!CopyWindowIfOpen());
    QCOMPARE(f.desktop.messageTexts(), QStringList());
}

// Silent, with usable paths: no window, no question, every file replaced; a target named as
// the source receives its contents directly; links are left behind.
void TestCopyWindow::silentCopyReplacesWithoutAsking() {
    CopyFixture f;
    f.makeFile("/a/data/x.edb", "new");
    f.makeFile("/a/data/.hidden", "dot file");
    f.makeFile("/b/data/x.edb", "old");
    f.makeFile("/b/data/y.edb", "only here");
    f.makeFile("/elsewhere/z.edb", "not below the source");
    QVERIFY(QFile::link(f.path("/elsewhere"), f.path("/a/data/linked folder")));   // links are not followed
    QVERIFY(QFile::link(f.path("/elsewhere/z.edb"), f.path("/a/data/linked.edb")));
    QVERIFY(CopyWithProgress(f.path("/a/data/"), f.path("/b/data"), 1));
    QVERIFY(CopyWithProgress(f.path("/a/data"), f.path("/c"), 1));
    QCOMPARE(Tree(f.path("/b/data")), (QStringList{"/.hidden 8", "/x.edb 3", "/y.edb 9"}));
    QCOMPARE(ReadFile(f.path("/b/data/x.edb")), QByteArray("new"));
    QCOMPARE(Tree(f.path("/c")), (QStringList{"/data/.hidden 8", "/data/x.edb 3"}));
    QVERIFY(!CopyWindowIfOpen());
    QCOMPARE(f.desktop.messageTexts(), QStringList());
}

void TestCopyWindow::copyOntoItselfRefused_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("silent");
    QTest::newRow("into its own folder") << "/p" << 1;
    QTest::newRow("onto itself") << "/p/源" << 1;
    QTest::newRow("into its sub-folder") << "/p/源/sub" << 1;
    QTest::newRow("through a link to it") << "/link" << 1;
    QTest::newRow("in the window") << "/p/源/sub" << 0;
}

void TestCopyWindow::copyOntoItselfRefused() {
    QFETCH(QString, target);
    QFETCH(int, silent);
    CopyFixture f;
    f.makeFile("/p/源/a.txt", "a");
    f.makeFile("/p/源/sub/b.txt", "b");
    QVERIFY(QFile::link(f.path("/p/源/sub"), f.path("/link")));
    const QStringList before = Tree(f.path("/p"));
    QVERIFY(!CopyWithProgress(f.path("/p/源"), f.path(target), silent));
    QCOMPARE(f.desktop.messageTexts(), QStringList{"目标不能是源目录或其子目录"});
    QCOMPARE(Tree(f.path("/p")), before);
    QVERIFY(!CopyWindowIfOpen());
}

// 终止 (and the close box) ask first; Cancel lets the copy go on without counting the seconds
// asked, OK stops it: the file under way is finished whole, no further file is started, and the
// window goes only once the copy has returned.
void TestCopyWindow::stopAsksAndLeavesNoHalfFile() {
    CopyFixture f;
    f.makeFile("/源/a.txt", "a");
    f.makeFile("/源/b.bin", Bytes(4 * kMiB, 'b'));
    f.makeFile("/源/c.txt", "c");
    f.desktop.messageBoxAnswers = {mb::IdCancel, mb::IdOk};
    f.desktop.onMessageBox = [&](const MessageBoxCall &) {
        f.advanceClock(7);
        return 0;
    };
    QPointer<CopyProgressWindow> window;
    QString timeShown;
    int ticks = 0;
    QTimer poll;
    poll.setInterval(0);
    connect(&poll, &QTimer::timeout, this, [&] {
        CopyProgressWindow *open = CopyWindowIfOpen();
        // Once b.bin is under way.
        if (!open || !open->文件信息->text().contains(QStringLiteral("b.bin"))) return;
        window = open;
        if (++ticks == 1) {
            open->close();   // the close box: asked, answered Cancel
        } else if (ticks == 2) {
            timeShown = open->时间标签->text();
            open->关闭->click();   // 终止: asked, answered OK
        }
    });
    poll.start();
    QVERIFY(!CopyWithProgress(f.path("/源"), f.path("/目标"), 0));
    poll.stop();

    QCOMPARE(ticks, 2);
    QCOMPARE(f.desktop.messageTexts(), (QStringList{kStopQuestion, kStopQuestion}));
    QCOMPARE(f.desktop.messageBoxes.at(0).flags, 0x1021);
    QCOMPARE(f.desktop.messageBoxes.at(0).title, QString());
    QVERIFY2(timeShown.startsWith(QStringLiteral("   已用时间：0秒")), qPrintable(timeShown));
    QCOMPARE(Tree(f.path("/目标/源")), (QStringList{"/a.txt 1", "/b.bin 4194304"}));
    QCOMPARE(ReadFile(f.path("/目标/源/b.bin")), Bytes(4 * kMiB, 'b'));
    QVERIFY(!CopyWindowIfOpen());
    QVERIFY(window);   // hidden, deleted once the event loop runs
    QVERIFY(!window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QVERIFY(!CopyJobRunning());
}

// A file that cannot be written (a folder stands where it goes) is reported at the end of a
// copy by hand; the other files are copied.
void TestCopyWindow::failedFilesAreReported() {
    CopyFixture f;
    f.makeFile("/源/a.txt", "a");
    f.makeFile("/源/b.txt", "b");
    QVERIFY(QDir().mkpath(f.path("/目标/源/a.txt")));
    f.desktop.messageBoxAnswers = {mb::IdYes};   // the clash on a.txt: replace all
    QVERIFY(!CopyWithProgress(f.path("/源"), f.path("/目标"), 0));
    QCOMPARE(f.desktop.messageTexts().size(), 2);
    QCOMPARE(f.desktop.messageTexts().last(), QStringLiteral("部分文件复制失败"));
    QCOMPARE(Tree(f.path("/目标/源")), QStringList{"/b.txt 1"});
    QVERIFY(!CopyWindowIfOpen());
}

QTEST_MAIN(TestCopyWindow)
#include "tst_copy_window.moc"
