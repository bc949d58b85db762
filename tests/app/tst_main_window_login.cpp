// MainWindow between two logins: 重新登陆 clears the remembered flags and goes back to the login
// window; a second login builds a fresh MainWindow; 退出程序 and the close box end the program.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include "app/Categories.h"
#include "app/GridSetUp.h"
#include "app/Hooks.h"
#include "app/LoginRun.h"
#include "security/Security.h"
#include "ui/TabControl.h"
#include "ui/Tray.h"

using namespace lhj;
using namespace lhj::test;

namespace {

void StoreAccountWithFlags(Run &run) {
    RecordStore &store = run.program->store;
    store.CreateDataFolderIfMissing();
    store.OpenRecordStore();
    store.SelectRecordFile(QStringLiteral("登陆"));
    QVERIFY(store.AddRecord({Value(QStringLiteral("admin")), Value(HashPassword(QStringLiteral("pw"))),
                             Value(QStringLiteral("真")), Value(QStringLiteral("真"))}));
    store.SelectRecordFile(QStringLiteral("分类"));
    QVERIFY(store.AddRecord({Value(QStringLiteral("房租")), Value(QStringLiteral("账务"))}));
    store.CloseAllRecordFiles();
}

QStringList AccountFlags(Run &run) {
    RecordStore &store = run.program->store;
    store.SelectRecordFile(QStringLiteral("登陆"));
    store.GoFirstRecord();
    return {store.ReadField(QStringLiteral("记住密码")).toText(), store.ReadField(QStringLiteral("自动登陆")).toText()};
}

}   // namespace

class TestMainWindowLogin : public QObject {
    Q_OBJECT

private slots:

    void reloginThenAFreshMainWindow() {
        Run run;
        InstallCategoryHooks();
        StoreAccountWithFlags(run);
        LoginWindow *login = run.start();
        typeLogin(login, QStringLiteral("admin"), QStringLiteral("pw"));
        login->选择框2->setChecked(true);

        QPointer<MainWindow> first;
        QPointer<Tray> firstTray;
        QStringList firstTabs;
        auto relogin = whenModal<MainWindow>([&](MainWindow *main) {
            first = main;
            firstTray = main->TrayIcon;
            for (int i = 0; i < main->page(Page::Ledger).tabs->count(); ++i)
                firstTabs << main->page(Page::Ledger).tabs->tabTitle(i);
            main->重新登陆->trigger();
        });
        QTest::mouseClick(login->按钮1, Qt::LeftButton);
        QVERIFY(relogin->wait());
        QTRY_VERIFY(login->isVisible());
        QVERIFY(first.isNull());
        QVERIFY(firstTray.isNull());   // the tray icon went with its window
        QVERIFY(!login->选择框2->isChecked());
        QCOMPARE(AccountFlags(run), QStringList({QString(), QString()}));
        QCOMPARE(firstTabs, QStringList({"基本账务", "房租"}));

        QStringList secondTabs;
        bool ledgerRefFresh = false;
        auto exit = whenModal<MainWindow>([&](MainWindow *main) {
            for (int i = 0; i < main->page(Page::Ledger).tabs->count(); ++i)
                secondTabs << main->page(Page::Ledger).tabs->tabTitle(i);
            ledgerRefFresh = LedgerGridRef() == main->page(Page::Ledger).grid() && TheMainWindow() == main;
            main->退出程序->trigger();
        });
        QTest::mouseClick(login->按钮1, Qt::LeftButton);
        QVERIFY(exit->wait());
        QCOMPARE(secondTabs, firstTabs);   // built anew, never duplicated
        QVERIFY(ledgerRefFresh);
        QTRY_VERIFY(run.login.isNull());   // 退出程序 ends the program
        QCOMPARE(TheMainWindow(), nullptr);
    }

    void trayIconTakesClicksWhileTheMainWindowShows() {
        // The tray icon is a top-level window of its own (on an XEmbed tray): the main window's
        // modality must not block it, or 管理 (the only way to 重新登陆) never pops up.
        Run run;
        InstallCategoryHooks();
        StoreAccountWithFlags(run);
        LoginWindow *login = run.start();
        typeLogin(login, QStringLiteral("admin"), QStringLiteral("pw"));
        bool clicked = false;
        auto watch = whenModal<MainWindow>([&](MainWindow *main) {
            QPushButton standIn(QStringLiteral("tray"));
            QObject::connect(&standIn, &QPushButton::clicked, [&] { clicked = true; });
            standIn.show();
            // Clicked through its window, as the window system delivers clicks: blocked windows drop them.
            if (QTest::qWaitForWindowExposed(&standIn))
                QTest::mouseClick(standIn.windowHandle(), Qt::LeftButton, {}, standIn.rect().center());
            main->close();
        });
        QTest::mouseClick(login->按钮1, Qt::LeftButton);
        QVERIFY(watch->wait());
        QVERIFY(clicked);
        QTRY_VERIFY(run.login.isNull());
    }

    void closeBoxEndsTheProgram() {
        Run run;
        InstallCategoryHooks();
        StoreAccountWithFlags(run);
        LoginWindow *login = run.start();
        typeLogin(login, QStringLiteral("admin"), QStringLiteral("pw"));
        QVERIFY(loginAndClose(login));
        QTRY_VERIFY(run.login.isNull());
        QCOMPARE(TheMainWindow(), nullptr);
        QCOMPARE(AccountFlags(run), QStringList({"真", "真"}));   // closing clears nothing
    }
};

QTEST_MAIN(TestMainWindowLogin)
#include "tst_main_window_login.moc"
