/*
 * Drives the login window with typed names, mouse clicks and keys, and checks what shows on
 * screen, in message boxes and on disk. A test makes a Run, prepares accounts, 基本.ini or pass.dat
 * in its folder and then calls start(); the order matters because the start reads them. restart()
 * stands for a new run over the same folder, so what the boxes then hold must have come from disk
 * or from the keyring. typeLogin fills the boxes, and loginAndClose takes a login through to the
 * main window and closes that again. secondInstance starts this same test program as a child that
 * runs childInstance, and the two talk through environment variables and a result file.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <optional>
#include <sys/stat.h>

#include "app/BasicSettings.h"
#include "app/LoginRun.h"
#include "program/RecordFiles.h"
#include "security/Security.h"
#include "support/FakeKeyring.h"
#include "support/FullDisk.h"
#include "support/UnwritableFolder.h"
#include "support/Watchdog.h"
#include "system/Processes.h"
#include "text/IniFile.h"
#include "ui/Skin.h"

using namespace lhj;
using namespace lhj::test;

namespace {
// A refused second instance reports this text as the third line of its result file, so a change of
// the wording in the program has to be followed here.
const QString AlreadyRunning = QStringLiteral("程序已打开，可能最小化到右下角!");

// The account admin / 记住我 logged in once with 记住密码 checked: pass.dat holds the cipher.
void rememberOnce(Run &run) {
    run.storeAccount(QStringLiteral("admin"), HashPassword(QStringLiteral("记住我")));
    LoginWindow *login = run.start();
    typeLogin(login, QStringLiteral("admin"), QStringLiteral("记住我"));
    // setChecked is enough here: what decides whether pass.dat is written is the state of the box
    // when the login succeeds, not a click on it.
    login->选择框2->setChecked(true);
    // QVERIFY in a helper returns from the helper alone. After a failure here the calling test is
    // marked as failed but still runs on.
    QVERIFY(loginAndClose(login));
}
}   // namespace

// QtTest runs the private slots in the order they are declared. A slot named like another with
// _data added supplies its rows, and the other then runs once for each row.
class TestLogin : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. The tests close windows again and again, and Qt by default
    // quits the application when the last visible window closes, which would end the event loops
    // that later checks wait in.
    void initTestCase() {
        UseMinimumHashCostsForTests();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    // Runs after each test, failed ones included. The skin belongs to the process and not to a
    // window, so one left attached would falsify the IsSkinAttached checks of the next test.
    void cleanup() { SkinH_Detach(); }

    void firstStart() {
        Run run;
        LoginWindow *login = run.start();
        QVERIFY(!login->IsEnding());
        QCOMPARE(login->windowTitle(), QStringLiteral("岚衡记2009V4.1 专注于中小企业和家庭 信息化理财"));
        QCOMPARE(login->size(), QSize(416, 264));
        // Positions and sizes are relative to the parent widget. The picture starts at x = -27, so
        // its left edge is cut off on purpose of the layout and is not a typing error in the
        // table.
        const QList<std::pair<QString, QRect>> places = {{QStringLiteral("图片框1"), QRect(-27, 0, 439, 66)},
                                                         {QStringLiteral("组合框1"), QRect(122, 98, 175, 22)},
                                                         {QStringLiteral("编辑框1"), QRect(122, 129, 175, 22)},
                                                         {QStringLiteral("按钮1"), QRect(120, 160, 84, 26)},
                                                         {QStringLiteral("按钮2"), QRect(213, 160, 82, 26)}};
        for (const auto &[name, rect] : places) QCOMPARE(childNamed<QWidget>(login, name)->geometry(), rect);
        QCOMPARE(childNamed<QWidget>(login, QStringLiteral("标签1"))->pos(), QPoint(90, 97));
        QCOMPARE(childNamed<QWidget>(login, QStringLiteral("标签2"))->pos(), QPoint(90, 129));
        QCOMPARE(childNamed<QCheckBox>(login, QStringLiteral("选择框2"))->pos(), QPoint(305, 128));
        QCOMPARE(childNamed<QCheckBox>(login, QStringLiteral("选择框1"))->text(), QStringLiteral("简洁高速模式"));
        QCOMPARE(childNamed<QCheckBox>(login, QStringLiteral("选择框1"))->pos(), QPoint(305, 157));
        QCOMPARE(login->编辑框1->echoMode(), QLineEdit::Password);
        // No 基本.ini means high-speed mode, and the start writes none.
        QVERIFY(login->选择框1->isChecked());
        QVERIFY(!QFile::exists(run.ini()));
        QVERIFY(!login->选择框2->isChecked());
        QVERIFY(login->编辑框1->text().isEmpty());
        // With no stored account the name box still has one entry, an empty one, so the count is 1
        // and not 0.
        QCOMPARE(login->组合框1->count(), 1);
        QVERIFY(login->组合框1->currentText().isEmpty());
        // Qt gives an editable combo box a completer that ignores letter case. With one in place a
        // typed admin could turn into a stored Admin, and names are told apart by case at login.
        QVERIFY(login->组合框1->completer() == nullptr);
        // Qt makes push buttons in a dialog auto-default, and Enter then presses one of them.
        // Enter in the password box already logs in by itself, so that must be off for both
        // buttons.
        QVERIFY(!login->按钮1->autoDefault() && !login->按钮2->autoDefault());
        QVERIFY(IsSkinAttached());
        QVERIFY(QFileInfo(run.path(QStringLiteral("data/login.edb"))).exists());
        QVERIFY(run.desktop.messageBoxes.isEmpty());
        // Esc does not hide the login window.
        QTest::keyClick(login->编辑框1, Qt::Key_Escape);
        QTest::keyClick(login, Qt::Key_Escape);
        QVERIFY(login->isVisible());
        // Its close box ends the program: the window goes away.
        login->close();
        // The window object goes away through the event loop, not necessarily inside close(), so
        // the check is repeated while events are processed.
        QTRY_VERIFY(run.login.isNull());
    }

    void fastModeSetting() {
        Run run;
        // Section and key have the same name, 模式. The value 皮肤 leaves the high-speed box unchecked
        // at the start, 高速 checks it.
        QVERIFY(WriteIniItem(run.ini(), QStringLiteral("模式"), QStringLiteral("模式"), QStringLiteral("皮肤")));
        LoginWindow *login = run.start();
        QVERIFY(!login->选择框1->isChecked());
        QTest::mouseClick(login->选择框1, Qt::LeftButton);
        QCOMPARE(ReadIniItem(run.ini(), QStringLiteral("模式"), QStringLiteral("模式")), QStringLiteral("高速"));
        QTest::mouseClick(login->选择框1, Qt::LeftButton);
        QCOMPARE(ReadIniItem(run.ini(), QStringLiteral("模式"), QStringLiteral("模式")), QStringLiteral("皮肤"));
        // Only a click writes: the program checking the box does not.
        QVERIFY(WriteIniItem(run.ini(), QStringLiteral("模式"), QStringLiteral("模式"), QStringLiteral("高速")));
        login = run.restart();
        QVERIFY(login->选择框1->isChecked());
        // setChecked emits toggled but not clicked. The box is now unchecked while the file still
        // says 高速, which shows that saving hangs on the click.
        login->选择框1->setChecked(false);
        QCOMPARE(ReadIniItem(run.ini(), QStringLiteral("模式"), QStringLiteral("模式")), QStringLiteral("高速"));
    }

    void loginByButtonAndByEnter() {
        Run run;
        run.storeAccount(QStringLiteral("张三"), HashPassword(QStringLiteral("密码1")));
        LoginWindow *login = run.start();
        // The name of the stored account is already in the box after the start, before anything is
        // typed.
        QCOMPARE(login->组合框1->currentText(), QStringLiteral("张三"));
        QCOMPARE(login->组合框1->count(), 1);
        typeLogin(login, QStringLiteral("张三"), QStringLiteral("密码1"));
        QVERIFY(loginAndClose(login));
        QVERIFY(run.desktop.messageBoxes.isEmpty());
        // Closing the main window ends the program: the login window goes away.
        QTRY_VERIFY(run.login.isNull());

        login = run.restart();
        typeLogin(login, QStringLiteral("张三"), QStringLiteral("密码1"));
        // Keypad Enter is Enter too.
        auto watch = whenModal<MainWindow>([](MainWindow *main) { main->close(); });
        // The handler above has to be registered before the key is sent, since it is what closes
        // the main window. wait() then tells whether a main window came up at all.
        QTest::keyClick(login->编辑框1, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(watch->wait());
        QTRY_VERIFY(run.login.isNull());
    }

    // Guards against a login running twice: after a return to the login window, one press of Enter
    // must open exactly one further main window.
    void reloginThenEnterLogsInOnce() {
        Run run;
        run.storeAccount(QStringLiteral("admin"), HashPassword(QStringLiteral("pw")));
        LoginWindow *login = run.start();
        login->选择框1->setChecked(false);   // skin mode
        typeLogin(login, QStringLiteral("admin"), QStringLiteral("pw"));
        // Checked here so that the unchecked box after the relogin is a real change and not just
        // the state from the start.
        QTest::mouseClick(login->选择框2, Qt::LeftButton);
        int mainWindows = 0;
        // The handler leaves the main window by the relogin entry instead of closing it. Closing
        // would end the program and take the login window away as well.
        auto relogin = whenModal<MainWindow>([&](MainWindow *main) {
            ++mainWindows;
            main->OnMainMenuReloginClick();
        });
        QTest::keyClick(login->编辑框1, Qt::Key_Return);
        QVERIFY(relogin->wait());
        // Back at the login window: the boxes as they were, 记住密码 unchecked, the skin as it was.
        QTRY_VERIFY(login->isVisible());
        QVERIFY(!run.login.isNull());
        QCOMPARE(login->组合框1->currentText(), QStringLiteral("admin"));
        QCOMPARE(login->编辑框1->text(), QStringLiteral("pw"));
        QVERIFY(!login->选择框2->isChecked());
        QVERIFY(IsSkinAttached());
        auto close = whenModal<MainWindow>([&](MainWindow *main) {
            ++mainWindows;
            main->close();
        });
        QTest::keyClick(login->编辑框1, Qt::Key_Return);
        QVERIFY(close->wait());
        QTRY_VERIFY(run.login.isNull());
        // A surplus main window would come up a little later, after the login window has gone. The
        // wait gives it 100 ms to appear before the windows are counted.
        QTest::qWait(100);
        // One main window from the first Enter and one from the second. A login that fired twice
        // would give 3 or more.
        QCOMPARE(mainWindows, 2);
        QVERIFY(topLevel<MainWindow>() == nullptr);
    }

    void refusedLogins_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("fastMode");
        QTest::addColumn<QString>("message");
        // The stored account is Admin with the password pw. The rows with a wrong name all carry
        // the right password, so the message can come from the name alone.
        QTest::newRow("unknown name") << "李四"
                                      << "pw" << true << "用户名不存在";
        // The name is compared as typed: the blank at the end is not trimmed away, so the name
        // counts as unknown.
        QTest::newRow("trailing blank") << "Admin "
                                        << "pw" << true << "用户名不存在";
        QTest::newRow("letter case") << "admin"
                                     << "pw" << false << "用户名不存在";
        QTest::newRow("empty name") << ""
                                    << "pw" << false << "用户名不存在";
        // From here on the name is right and the password is off by a single character, first in
        // its letter case and then by a blank at the end.
        QTest::newRow("wrong password") << "Admin"
                                        << "pW" << true << "密码错误";
        QTest::newRow("password with blank") << "Admin"
                                             << "pw " << false << "密码错误";
    }
    void refusedLogins() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, fastMode);
        QFETCH(QString, message);
        Run run;
        run.storeAccount(QStringLiteral("Admin"), HashPassword(QStringLiteral("pw")));
        LoginWindow *login = run.start();
        // Set after the start, because the start itself sets this box from 基本.ini and would
        // overwrite an earlier choice.
        login->选择框1->setChecked(fastMode);
        typeLogin(login, name, password);
        // The remember box is checked so that the missing pass.dat below proves something: a
        // refused login must not store the password even when asked to.
        login->选择框2->setChecked(true);
        QTest::mouseClick(login->按钮1, Qt::LeftButton);
        // Compares the whole list, so a second message box would fail the test as well as a wrong
        // text.
        QCOMPARE(run.desktop.messageTexts(), QStringList{message});
        QCOMPARE(run.desktop.messageBoxes.first().flags, 0);
        QVERIFY(run.desktop.messageBoxes.first().title.isEmpty());
        QVERIFY(login->isVisible());
        QVERIFY(topLevel<MainWindow>() == nullptr);
        // passDat() gives "<missing>" when there is no file and empty bytes when the file is there
        // without content. Here the file must not have been made at all.
        QCOMPARE(run.passDat(), QByteArray("<missing>"));   // nothing remembered
        // In high-speed mode the skin went off before the check.
        QCOMPARE(IsSkinAttached(), !fastMode);
    }

    void noAccountAtAll() {
        Run run;
        LoginWindow *login = run.start();
        // Both boxes are empty. The answer is the same as for an unknown name, with no message of
        // its own for a program without accounts.
        QTest::mouseClick(login->按钮1, Qt::LeftButton);
        QCOMPARE(run.desktop.messageTexts(), QStringList{QStringLiteral("用户名不存在")});
    }

    void rememberedAndForgottenAcrossRestart() {
        Run run;
        rememberOnce(run);
        const QByteArray cipher = run.passDat();
        // The password is three characters of three UTF-8 bytes each, 9 bytes in all, so a file of
        // more than 16 bytes holds more than the bare password.
        QVERIFY(cipher.size() > 16);
        QVERIFY(!cipher.contains(QStringLiteral("记住我").toUtf8()));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(run.path(QStringLiteral("pass.dat"))).constData(), &st), 0);
        // The mask keeps the permission bits and drops the file type. 0600 lets the owner read and
        // write and gives group and others nothing.
        QCOMPARE(st.st_mode & 0777, 0600u);

        LoginWindow *login = run.restart();
        QCOMPARE(login->编辑框1->text(), QStringLiteral("记住我"));
        QVERIFY(login->选择框2->isChecked());
        // Clicking the box writes nothing; the next successful login does.
        QTest::mouseClick(login->选择框2, Qt::LeftButton);
        QCOMPARE(run.passDat(), cipher);
        QVERIFY(loginAndClose(login, true));
        // Forgetting leaves an empty file, not a missing one: missing would read "<missing>" here.
        QCOMPARE(run.passDat(), QByteArray());

        login = run.restart();
        QVERIFY(login->编辑框1->text().isEmpty());
        QVERIFY(!login->选择框2->isChecked());
    }

    // Forgetting the password in a program folder where no file can be made or removed (pass.dat
    // itself still writable): the remembered password is gone from the disk all the same.
    void forgottenInAnUnwritableFolder() {
        Run run;
        rememberOnce(run);
        // Shows first that the password can be read back from the file. Otherwise the final check
        // would also pass if nothing had been remembered.
        QVERIFY(!DecryptBytes(run.passDat(), QStringLiteral("kov-bramt")).isEmpty());

        LoginWindow *login = run.restart();
        QVERIFY(login->选择框2->isChecked());
        QTest::mouseClick(login->选择框2, Qt::LeftButton);
        // Locked only after the restart and the click, so that the login alone has to cope with a
        // folder that takes no new files.
        UnwritableFolder locked(run.dir.path());
        // Where the folder cannot be locked, the login would run under normal conditions and prove
        // nothing, so the test is skipped instead of passed.
        if (!locked.active()) QSKIP("no way to make a folder unwritable here");
        QVERIFY(loginAndClose(login));
        const QByteArray left = run.passDat();
        QVERIFY2(left.isEmpty() || left == "<missing>", "the forgotten password is still on disk");
    }

    void undecryptablePassDat_data() {
        QTest::addColumn<QByteArray>("content");
        const QString phrase = QStringLiteral("kov-bramt");
        QByteArray flipped = EncryptBytes("pw", phrase);
        // Flips one bit of the last byte, 0x10 becoming 0x50 for instance. The length stays the
        // same, so the damage shows only in the content.
        flipped[flipped.size() - 1] = char(flipped.at(flipped.size() - 1) ^ 0x40);
        QTest::newRow("plain text") << QByteArray("pw");
        // 48 equal bytes rather than real random ones, so the row is the same in every run.
        QTest::newRow("random") << QByteArray(48, char(0xA5));
        QTest::newRow("damaged") << flipped;
        QTest::newRow("other pass phrase") << EncryptBytes("pw", QStringLiteral("other"));
        // Encrypted correctly under the right phrase, so decryption succeeds. The three bytes are
        // not valid UTF-8, and it is the step from bytes to text that has to turn them down.
        QTest::newRow("not text") << EncryptBytes(QByteArray("\xff\xfe\x80", 3), phrase);
        QTest::newRow("truncated") << EncryptBytes("pw", phrase).left(30);
    }
    void undecryptablePassDat() {
        QFETCH(QByteArray, content);
        Run run;
        run.storeAccount(QStringLiteral("admin"), HashPassword(QStringLiteral("pw")));
        QFile file(run.path(QStringLiteral("pass.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the buffer. The file object lives until the end of the test, and without
        // this the start could find an empty pass.dat.
        file.close();
        LoginWindow *login = run.start();
        QVERIFY(login->编辑框1->text().isEmpty());
        QVERIFY(!login->选择框2->isChecked());
        // An unreadable pass.dat is treated like none at all: empty box, unchecked remember box
        // and no message to the user.
        QVERIFY(run.desktop.messageBoxes.isEmpty());
        QVERIFY(login->isVisible());
        QVERIFY(topLevel<MainWindow>() == nullptr);
    }

    void passPhraseIsASetting() {
        Run run;
        run.storeAccount(QStringLiteral("admin"), HashPassword(QStringLiteral("pw")));
        const QString key = QStringLiteral("RememberPassPhrase");
        QVERIFY(WriteIniItem(run.ini(), QStringLiteral("设置"), key, QStringLiteral("我的口令")));
        LoginWindow *login = run.start();
        QCOMPARE(BasicSettings().RememberPassPhrase(), QStringLiteral("我的口令"));
        typeLogin(login, QStringLiteral("admin"), QStringLiteral("pw"));
        login->选择框2->setChecked(true);
        QVERIFY(loginAndClose(login));
        // Decrypting with the phrase from the ini file shows that the setting was really used for
        // writing, not just read back.
        QCOMPARE(DecryptBytes(run.passDat(), QStringLiteral("我的口令")), QByteArray("pw"));
        // Another pass phrase reads nothing back.
        QVERIFY(WriteIniItem(run.ini(), QStringLiteral("设置"), key, QString()));
        login = run.restart();
        // An empty item counts as not set, so the default phrase takes over. pass.dat is still
        // encrypted under the earlier phrase, which is why the box stays empty.
        QCOMPARE(BasicSettings().RememberPassPhrase(), QStringLiteral("kov-bramt"));
        QVERIFY(login->编辑框1->text().isEmpty());
    }

    void plainPasswordIsUpgraded() {
        Run run;
        // The account is stored with its password as plain text, without HashPassword. Such a
        // record must still let the user in and is replaced by a hash at the first successful
        // login.
        run.storeAccount(QStringLiteral("admin"), QStringLiteral("123456"));
        LoginWindow *login = run.start();
        typeLogin(login, QStringLiteral("admin"), QStringLiteral("12345"));
        QTest::mouseClick(login->按钮1, Qt::LeftButton);
        QCOMPARE(run.desktop.lastMessage(), QStringLiteral("密码错误"));
        QCOMPARE(run.storedPassword(), QStringLiteral("123456"));   // a refused login changes nothing
        typeLogin(login, QStringLiteral("admin"), QStringLiteral("123456"));
        QVERIFY(loginAndClose(login));
        const QString stored = run.storedPassword();
        // An Argon2 hash in its usual text form begins with the name of the variant, which tells a
        // hashed record from a plain one.
        QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(VerifyPassword(QStringLiteral("123456"), stored));
        // The program is stopped before the raw file is read, so that the bytes are those it
        // leaves behind at its end.
        run.stop();
        // On disk too: the plain text is gone from the record file.
        QFile file(run.path(QStringLiteral("data/login.edb")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("123456"));
        file.close();
        login = run.restart();
        QCOMPARE(login->组合框1->currentText(), QStringLiteral("admin"));
        typeLogin(login, QStringLiteral("admin"), QStringLiteral("123456"));
        QVERIFY(loginAndClose(login));
        // A second login leaves the record exactly as it was: a password that is already hashed is
        // not hashed anew.
        QCOMPARE(run.storedPassword(), stored);
    }

    // --- a second instance, run as a child process of this test ---

    void secondInstance_data() {
        QTest::addColumn<bool>("sameName");
        QTest::addColumn<bool>("sameFolder");
        QTest::addColumn<bool>("refused");
        // Two rules act independently: the same program name is refused in any folder, and the
        // same folder is refused under any name. Only the last row, where both differ, lets the
        // child run.
        QTest::newRow("same program, same folder") << true << true << true;
        QTest::newRow("same program, other folder") << true << false << true;   // the process rule
        QTest::newRow("renamed copy, same folder") << false << true << true;    // the lock
        QTest::newRow("renamed copy, other folder") << false << false << false;
    }
    void secondInstance() {
        QFETCH(bool, sameName);
        QFETCH(bool, sameFolder);
        QFETCH(bool, refused);
        Run first;
        first.storeAccount(QStringLiteral("admin"), HashPassword(QStringLiteral("pw")));
        LoginWindow *login = first.start();
        QVERIFY(!login->IsEnding());
        const QString loginFile = first.path(QStringLiteral("data/login.edb"));
        // Taken while the first instance is running. The child must not change this file, whether
        // it is refused or works in another folder.
        const QDateTime before = QFileInfo(loginFile).lastModified();

        QTemporaryDir other;
        QString program = QCoreApplication::applicationFilePath();
        if (!sameName) {
            program = other.filePath(QStringLiteral("renamed_copy"));
            // QFile::copy takes the permissions along, so the copy can be executed under its new
            // name.
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        }
        // Kept apart from the folder with the renamed program and the result file, so that
        // anything found in it can only come from the child's start.
        QTemporaryDir otherFolder;
        const QString folder = sameFolder ? first.dir.path() : otherFolder.path();
        const QString result = other.filePath(QStringLiteral("result.txt"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LHJ_CHILD_FOLDER"), folder);
        env.insert(QStringLiteral("LHJ_CHILD_RESULT"), result);
        child.setProcessEnvironment(env);
        // The argument makes QtTest run that one function. Without it the child would run the
        // whole class, secondInstance included, and start children of its own.
        child.start(program, {QStringLiteral("childInstance")});
        QVERIFY(child.waitForFinished(60000));
        // A QtTest program exits with the number of failed tests, so 0 means the checks inside the
        // child held too. Its output becomes the failure text.
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
        QFile file(result);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The child writes its state, whether its files are open and then its messages, one to a
        // line. That makes three lines for a refused child and two for a running one.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (refused) {
            QCOMPARE(lines, (QStringList{QStringLiteral("ending"), QStringLiteral("files closed"), AlreadyRunning}));
            // Nothing of the other folder was made or written.
            if (!sameFolder) QVERIFY(!QFileInfo::exists(otherFolder.filePath(QStringLiteral("data"))));
        } else {
            QCOMPARE(lines, (QStringList{QStringLiteral("running"), QStringLiteral("files open")}));
        }
        QCOMPARE(QFileInfo(loginFile).lastModified(), before);
        QVERIFY(login->isVisible());
    }

    // A full disk at login: the remembered password stays as it was and the user is told; a
    // mode that cannot be saved is told too. The login itself goes on.
    void aFullDiskKeepsTheRememberedPassword() {
        Run run;
        FullDisk disk(run.dir.path());
        rememberOnce(run);
        const QByteArray before = run.passDat();
        LoginWindow *login = run.restart();
        QCOMPARE(login->编辑框1->text(), QStringLiteral("记住我"));
        // Filled only now, after the password has been stored and restored once, so there is an
        // old content that can be lost.
        disk.fill();
        QTest::mouseClick(login->选择框1, Qt::LeftButton);
        QCOMPARE(run.desktop.lastMessage(), QStringLiteral("保存设置失败"));
        QVERIFY(loginAndClose(login));
        QCOMPARE(run.desktop.lastMessage(), QStringLiteral("记住密码失败,下次登陆时请重新输入密码"));
        // The bytes are unchanged, so a failed save must not have emptied or cut the old file on
        // the way.
        QCOMPARE(run.passDat(), before);
        disk.free();
        login = run.restart();
        QCOMPARE(login->编辑框1->text(), QStringLiteral("记住我"));
    }

    // A FIFO or a link to /dev/zero in place of 基本.ini or pass.dat: the start neither hangs nor
    // reads without end; it goes on as with no file, and the special file is left as it is.
    void specialFilesInPlaceOfSettings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fifo");
        QTest::newRow("基本.ini as a FIFO") << QStringLiteral("基本.ini") << true;
        QTest::newRow("基本.ini to /dev/zero") << QStringLiteral("基本.ini") << false;
        QTest::newRow("pass.dat as a FIFO") << QStringLiteral("pass.dat") << true;
        QTest::newRow("pass.dat to /dev/zero") << QStringLiteral("pass.dat") << false;
    }
    void specialFilesInPlaceOfSettings() {
        QFETCH(QString, name);
        QFETCH(bool, fifo);
        Run run;
        run.storeAccount(QStringLiteral("admin"), HashPassword(QStringLiteral("pw")));
        const QString path = run.path(name);
        // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never
        // reaches an end. Code that took either for a plain file would not get past the start.
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        {
            // The block limits the watch to the start and the login together, 10 seconds for both.
            // The comparisons after it are not timed.
            Watchdog dog(std::chrono::seconds(10), "the start with a special file");
            LoginWindow *login = run.start();
            QVERIFY(login->isVisible());
            QVERIFY(login->编辑框1->text().isEmpty());
            QVERIFY(login->选择框1->isChecked());
            QVERIFY(run.desktop.messageBoxes.isEmpty());
            typeLogin(login, QStringLiteral("admin"), QStringLiteral("pw"));
            // With the box checked the login also has to write pass.dat, so in two of the rows it
            // meets the special file a second time, now for writing.
            login->选择框2->setChecked(true);
            QVERIFY(loginAndClose(login));
        }
        // isFile() follows links, so it is false for a FIFO and for a link to a device. It would
        // be true if the login had put a plain file in that place.
        QVERIFY(!QFileInfo(path).isFile());
    }

    // With a desktop keyring the key of pass.dat lives there: the same desktop restores the
    // password, a copy of the folder elsewhere does not; forgetting removes the key as well.
    void rememberedWithTheKeyring() {
        Run run;
        // An optional, so that the keyring can later be replaced by a fresh one. in_place makes
        // the first one at once, before the password is remembered.
        std::optional<FakeKeyring> keyring(std::in_place);
        rememberOnce(run);
        QCOMPARE(keyring->secrets.size(), 1);
        QVERIFY(DecryptBytes(run.passDat(), BasicSettings::DefaultPassPhrase).isEmpty());
        LoginWindow *login = run.restart();
        QCOMPARE(login->编辑框1->text(), QStringLiteral("记住我"));
        QVERIFY(loginAndClose(login));   // remembered anew: the old key goes
        // A new key was added and the old one removed, which leaves 1. A count of 2 would mean
        // that each login leaves a key behind.
        QCOMPARE(keyring->secrets.size(), 1);
        // A copy, because emplace() below destroys the first keyring together with its secrets.
        const auto kept = keyring->secrets;

        keyring.emplace();   // the folder on another desktop
        login = run.restart();
        QVERIFY(login->编辑框1->text().isEmpty());
        QVERIFY(!login->选择框2->isChecked());

        // pass.dat was left alone by the start that could not read it, so giving back the key is
        // enough to restore the password.
        keyring->secrets = kept;
        login = run.restart();
        QCOMPARE(login->编辑框1->text(), QStringLiteral("记住我"));
        QTest::mouseClick(login->选择框2, Qt::LeftButton);
        QVERIFY(loginAndClose(login));
        QVERIFY(keyring->secrets.isEmpty());
        QCOMPARE(run.passDat(), QByteArray());
    }

    // Runs only as the child of secondInstance.
    void childInstance() {
        const QString folder = qEnvironmentVariable("LHJ_CHILD_FOLDER");
        if (folder.isEmpty()) QSKIP("runs only as a child process of secondInstance");
        ScriptedDesktop desktop;
        // The scripted desktop is given the real process list. The rule about the program name can
        // only take effect if the parent process is in it.
        desktop.processes = ListRunningProcesses();
        Program program(folder, ProgramRecordFiles());
        SetProgram(&program);
        // The pointer turns null when the window deletes itself, which is what an ending instance
        // is expected to do.
        QPointer<LoginWindow> login = new LoginWindow;
        // Gathered before the event loop runs, while the login window still exists even in a
        // refused instance.
        QStringList lines{login->IsEnding() ? QStringLiteral("ending") : QStringLiteral("running"),
                          program.store.IsOpen(QStringLiteral("分类")) ? QStringLiteral("files open")
                                                                       : QStringLiteral("files closed")};
        lines += desktop.messageTexts();
        // An ending window has to disappear, a running one has to be there. For the running case
        // the comparison holds at once and does not wait.
        QTRY_COMPARE(login.isNull(), lines.first() == QLatin1String("ending"));
        // Removes the window of a running instance. In the refused case the pointer is null by
        // now, and deleting null does nothing.
        delete login.data();
        // The program object is local to this function, so the global pointer is cleared before
        // the object goes out of scope.
        SetProgram(nullptr);
        // Written last: if an earlier check fails the function returns, no result file exists, and
        // the parent fails too.
        QFile file(qEnvironmentVariable("LHJ_CHILD_RESULT"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join(QLatin1Char('\n')).toUtf8());
    }
};

// Supplies main() with a QApplication, which widgets need. The include after it brings in the moc
// code, needed because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
