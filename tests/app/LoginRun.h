#pragma once
// A program folder for the login and account tests: a temporary folder with its Program and
// scripted desktop, the login window started as the program starts it, restarts on the same
// folder, and the account record written as an older file would hold it.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "program/RecordFiles.h"
#include "support/Modal.h"
#include "support/RunState.h"
#include "support/ScriptedDesktop.h"

namespace lhj::test {

// One program folder with its program object; start() creates the login window as the program
// does, restart() ends the run (releasing the data-folder lock) and starts anew on the same folder.
struct Run {
    QTemporaryDir dir;
    ScriptedDesktop desktop;
    std::unique_ptr<Program> program;
    QPointer<LoginWindow> login;

    Run() {
        ResetRunState();
        program = std::make_unique<Program>(dir.path(), ProgramRecordFiles());
        SetProgram(program.get());
    }
    ~Run() {
        stop();
        SetProgram(nullptr);
        ResetRunState();
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QString ini() const { return path(QStringLiteral("基本.ini")); }

    LoginWindow *start() {
        login = new LoginWindow;
        login->show();
        return login;
    }
    void stop() {
        delete login.data();
        program.reset();
        SetProgram(nullptr);
    }
    LoginWindow *restart() {
        stop();
        program = std::make_unique<Program>(dir.path(), ProgramRecordFiles());
        SetProgram(program.get());
        desktop.clearRecords();
        return start();
    }
    // Writes the account record directly (as an older file would hold it).
    void storeAccount(const QString &name, const QString &password) {
        program->store.CreateDataFolderIfMissing();
        program->store.OpenRecordStore();
        program->store.SelectRecordFile(QStringLiteral("登陆"));
        QVERIFY(program->store.AddRecord({Value(name), Value(password)}));
        program->store.CloseAllRecordFiles();
    }
    QString storedPassword() {
        program->store.SelectRecordFile(QStringLiteral("登陆"));
        program->store.GoFirstRecord();
        return program->store.ReadField(QStringLiteral("密码")).toText();
    }
    QByteArray passDat() const {
        QFile file(path(QStringLiteral("pass.dat")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

inline void typeLogin(LoginWindow *login, const QString &name, const QString &password) {
    login->组合框1->setEditText(QString());
    typeText(login->组合框1, name);
    login->编辑框1->clear();
    typeText(login->编辑框1, password);
}

// Logs in with the button (or Enter) and closes the main window when it opens; true when it did.
inline bool loginAndClose(LoginWindow *login, bool byEnter = false) {
    QPointer<LoginWindow> guard = login;
    bool hiddenMeanwhile = false;
    auto watch = whenModal<MainWindow>([&](MainWindow *main) {
        hiddenMeanwhile = guard && !guard->isVisible();
        main->close();
    });
    if (byEnter)
        QTest::keyClick(login->编辑框1, Qt::Key_Return);
    else
        QTest::mouseClick(login->按钮1, Qt::LeftButton);
    return watch->wait() && hiddenMeanwhile;
}

}   // namespace lhj::test
