/*
 * Drives the account window through typed text and mouse clicks on top of a login window, then
 * checks the stored record, the messages and what the login window shows. A test makes its own
 * Run, stores an account in it first if one is needed, and starts the login window from it. Most
 * tests then pass a lambda to withAccountWindow, which opens the window from the login window and
 * runs the lambda on it. The lambda has to leave the window closed, by an action that succeeds or
 * by reject().
 */
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/AccountCreateWindow.h"
#include "app/LoginRun.h"
#include "security/Security.h"

using namespace lhj;
using namespace lhj::test;

namespace {

// Texts for 编辑框1, 编辑框2 and 编辑框3, in that order, so a test can list them in braces.
struct Boxes {
    QString name, password, again;
};

// Meant for boxes that are still empty; deleteAccount clears a box itself before it types into it
// again.
void fill(AccountCreateWindow *window, const Boxes &boxes) {
    typeText(window->编辑框1, boxes.name);
    typeText(window->编辑框2, boxes.password);
    typeText(window->编辑框3, boxes.again);
}

// Opens 用户注册 from the login window's 创建账号 and runs `act` on it while it is open.
bool withAccountWindow(LoginWindow *login, const std::function<void(AccountCreateWindow *)> &act) {
    // The watcher must exist before the click, because the modal window opens from within the
    // click and the code after it runs only once the window is closed. A failed QVERIFY or
    // QCOMPARE inside `act` leaves only the lambda, not the test function.
    auto watch = whenModal<AccountCreateWindow>([&](AccountCreateWindow *window) { act(window); });
    QTest::mouseClick(login->按钮2, Qt::LeftButton);
    return watch->wait();
}

// RecordCount() works on the selected record file, so 登陆 is selected first. It stays selected
// afterwards.
int accountCount() {
    Store().SelectRecordFile(QStringLiteral("登陆"));
    return Store().RecordCount();
}

}   // namespace

class TestAccount : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. Minimum hash costs keep the many password hashes quick. Without
    // the second setting, closing the last window of one test would ask the application to quit
    // and could end event loops that later tests depend on.
    void initTestCase() {
        UseMinimumHashCostsForTests();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The whole path from no account to a login: create, look at the stored record, see the
    // buttons swapped, then log in with the password just set.
    void createThenLogIn() {
        Run run;
        LoginWindow *login = run.start();
        // Starts as true so that a lambda that ends early on a failed check cannot pass the test
        // below. The visibility is read inside the lambda, while the window is certain to exist.
        bool stillOpen = true;
        QVERIFY(withAccountWindow(login, [&](AccountCreateWindow *window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("用户注册"));
            QCOMPARE(window->size(), QSize(297, 191));
            QCOMPARE(childNamed<QLineEdit>(window, QStringLiteral("编辑框3"))->geometry(), QRect(69, 82, 192, 25));
            QCOMPARE(childNamed<QPushButton>(window, QStringLiteral("按钮2"))->geometry(), QRect(176, 120, 83, 27));
            // With no account only creation is offered; the second opening below expects the
            // reverse.
            QVERIFY(window->按钮1->isEnabled());
            QVERIFY(!window->按钮2->isEnabled());
            fill(window, {QStringLiteral("王五"), QStringLiteral("新密码"), QStringLiteral("新密码")});
            QTest::mouseClick(window->按钮1, Qt::LeftButton);
            stillOpen = window->isVisible();
        }));
        QVERIFY(!stillOpen);
        // Comparing the whole list also proves that no other message was shown.
        QCOMPARE(run.desktop.messageTexts(), QStringList{QStringLiteral("创建完毕")});
        // The login window takes over the new name while it is open, without a restart.
        QCOMPARE(login->组合框1->currentText(), QStringLiteral("王五"));
        QCOMPARE(login->组合框1->count(), 1);
        QCOMPARE(accountCount(), 1);
        const QString stored = run.storedPassword();
        // The prefix marks an encoded Argon2id hash; the next check makes sure the typed password
        // is not kept inside the stored text.
        QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(!stored.contains(QStringLiteral("新密码")));
        // With one account the window offers only deletion.
        QVERIFY(withAccountWindow(login, [&](AccountCreateWindow *window) {
            QVERIFY(!window->按钮1->isEnabled());
            QVERIFY(window->按钮2->isEnabled());
            window->reject();
        }));
        // The name is already in 组合框1, so only the password is typed, and it has to match the hash
        // stored above.
        typeText(login->编辑框1, QStringLiteral("新密码"));
        QVERIFY(loginAndClose(login));
    }

    // The first three rows each leave one box empty, and the last two fill all three but with
    // passwords that differ.
    void refusedCreations_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("message");
        const QString empty = QStringLiteral("以上内容不能为空");
        const QString differ = QStringLiteral("两次输入密码不一样,请重新输入");
        QTest::newRow("no name") << ""
                                 << "pw"
                                 << "pw" << empty;
        QTest::newRow("no password") << "admin"
                                     << ""
                                     << "pw" << empty;
        QTest::newRow("no repeat") << "admin"
                                   << "pw"
                                   << "" << empty;
        QTest::newRow("different") << "admin"
                                   << "pw1"
                                   << "pw2" << differ;
        // The two passwords are compared as typed: "pw" and "pw " differ, so trimming them first
        // would make this row fail.
        QTest::newRow("trailing blank") << "admin"
                                        << "pw"
                                        << "pw " << differ;
    }
    void refusedCreations() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, again);
        QFETCH(QString, message);
        Run run;
        LoginWindow *login = run.start();
        QVERIFY(withAccountWindow(login, [&](AccountCreateWindow *window) {
            fill(window, {name, password, again});
            QTest::mouseClick(window->按钮1, Qt::LeftButton);
            QVERIFY(window->isVisible());   // stays open, boxes as typed
            QCOMPARE(window->编辑框3->text(), again);
            window->reject();
        }));
        // One message, no record, and a login window that still shows no name: a refusal leaves
        // nothing behind.
        QCOMPARE(run.desktop.messageTexts(), QStringList{message});
        QCOMPARE(accountCount(), 0);
        QVERIFY(login->组合框1->currentText().isEmpty());
    }

    void secondAccountNeverAdded() {
        // The handler checks again: a click that reaches it with an account present adds nothing.
        Run run;
        run.storeAccount(QStringLiteral("admin"), HashPassword(QStringLiteral("pw")));
        LoginWindow *login = run.start();
        // The window is made directly and never shown, and the handler is called by name, since Qt
        // ignores a mouse click on a disabled button.
        AccountCreateWindow window(login);
        fill(&window, {QStringLiteral("other"), QStringLiteral("x"), QStringLiteral("x")});
        window.OnAccountCreateClick();
        QCOMPARE(accountCount(), 1);
        QCOMPARE(login->组合框1->currentText(), QStringLiteral("admin"));
        QVERIFY(!window.按钮1->isEnabled());
    }

    void addFailureIsReported() {
        Run run;
        run.storeAccount(QStringLiteral("x"), QStringLiteral("y"));
        // The record is stored first so that there is a file to remove.
        QVERIFY(QFile::remove(run.path(QStringLiteral("data/login.edb"))));
        LoginWindow *login = run.start();   // login.edb does not open
        QCOMPARE(run.desktop.messageTexts(), QStringList{QStringLiteral("打login数据库失败")});
        // Drops the start-up message, so that the list checked at the end holds only the message
        // of the failed add.
        run.desktop.clearRecords();
        QVERIFY(withAccountWindow(login, [&](AccountCreateWindow *window) {
            // With the record file not open the window behaves as if there were no account, so
            // creation can be tried and has to fail at the add.
            QVERIFY(window->按钮1->isEnabled());
            fill(window, {QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("pw")});
            QTest::mouseClick(window->按钮1, Qt::LeftButton);
            QVERIFY(window->isVisible());
            window->reject();
        }));
        QCOMPARE(run.desktop.messageTexts(), QStringList{QStringLiteral("添加记录出错!")});
        QVERIFY(login->组合框1->currentText().isEmpty());
    }

    // Three attempts in one window: wrong name, wrong password, then both right. The messages are
    // compared at the end in that order.
    void deleteAccount() {
        Run run;
        run.storeAccount(QStringLiteral("admin"), HashPassword(QStringLiteral("pw")));
        LoginWindow *login = run.start();
        QVERIFY(withAccountWindow(login, [&](AccountCreateWindow *window) {
            // The stored name is "admin", so "Admin" must not be found: names are case-sensitive.
            fill(window, {QStringLiteral("Admin"), QStringLiteral("pw"), QString()});
            QTest::mouseClick(window->按钮2, Qt::LeftButton);
            QVERIFY(window->isVisible());
            window->编辑框1->clear();
            typeText(window->编辑框1, QStringLiteral("admin"));
            window->编辑框2->clear();
            // The trailing blank counts here too, so "pw " is a wrong password.
            typeText(window->编辑框2, QStringLiteral("pw "));
            QTest::mouseClick(window->按钮2, Qt::LeftButton);
            QVERIFY(window->isVisible());
            QCOMPARE(accountCount(), 1);
            window->编辑框2->clear();
            typeText(window->编辑框2, QStringLiteral("pw"));    // 编辑框3 plays no part
            QTest::mouseClick(window->按钮2, Qt::LeftButton);   // no confirmation first
            QVERIFY(!window->isVisible());
        }));
        QCOMPARE(run.desktop.messageTexts(),
                 (QStringList{QStringLiteral("用户名不存在"), QStringLiteral("密码错误"), QStringLiteral("成功删除")}));
        QCOMPARE(accountCount(), 0);
        // The login window keeps showing the old name; logging in with it finds nobody.
        QCOMPARE(login->组合框1->currentText(), QStringLiteral("admin"));
        run.desktop.clearRecords();
        typeText(login->编辑框1, QStringLiteral("pw"));
        QTest::mouseClick(login->按钮1, Qt::LeftButton);
        QCOMPARE(run.desktop.messageTexts(), QStringList{QStringLiteral("用户名不存在")});
        QVERIFY(withAccountWindow(login, [&](AccountCreateWindow *window) {
            QVERIFY(window->按钮1->isEnabled());
            QVERIFY(!window->按钮2->isEnabled());
            window->reject();
        }));
    }

    // The stored password is plain text here, not a hash, and the same text typed in still permits
    // the deletion. No reject() is needed, because a successful deletion closes the window.
    void deleteWithPlainPassword() {
        Run run;
        run.storeAccount(QStringLiteral("admin"), QStringLiteral("旧密码"));
        LoginWindow *login = run.start();
        QVERIFY(withAccountWindow(login, [&](AccountCreateWindow *window) {
            fill(window, {QStringLiteral("admin"), QStringLiteral("旧密码"), QString()});
            QTest::mouseClick(window->按钮2, Qt::LeftButton);
        }));
        QCOMPARE(run.desktop.messageTexts(), QStringList{QStringLiteral("成功删除")});
        QCOMPARE(accountCount(), 0);
    }
};

// Makes a main() with a QApplication, which the widgets need. The .moc file is included because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAccount)
#include "tst_account.moc"
