#pragma once
// The data maintenance on a real program folder: a ledger entry, a ledger item and the account in
// the record files, the maintenance hooks installed, MainWindow built on it, and a second
// temporary folder for backups. Helpers read record files anywhere and list folders.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Hooks.h"
#include "maintenance/MaintenanceHooks.h"
#include "maintenance/SettingsWindow.h"
#include "records/RecordEngine.h"
#include "support/Modal.h"
#include "support/ProgramFixture.h"
#include "text/Paths.h"

namespace lhj::test {

inline const QString kLedger = QStringLiteral("账务");
inline const QString kItems = QStringLiteral("项目");
inline const QString kAccount = QStringLiteral("登陆");

// A ledger entry in stored order with the item as its only distinguishing value.
inline Row LedgerRow(const QString &item) {
    return {Value(QStringLiteral("基本账务")),
            Value(TempProgram::day(2009, 3, 5)),
            Value(item),
            Value(QStringLiteral("进账")),
            Value(10.0),
            Value(QString()),
            Value(QStringLiteral("正常"))};
}

// The 项目 of every ledger entry in the record file at `path` (opened on its own).
inline QStringList LedgerItemsAt(const QString &path) {
    RecordEngine reader;
    QStringList items;
    if (!reader.OpenRecordFile(path, kLedger)) return {QStringLiteral("<not a record file>")};
    reader.SelectRecordFile(kLedger);
    for (reader.GoFirstRecord(); !reader.IsPastLastRecord(); reader.SkipRecords())
        items << reader.ReadField(QStringLiteral("项目")).toText();
    return items;
}

// The names in a folder, hidden ones included, sorted; "<missing>" when there is no folder. The
// companion files SQLite keeps beside a record file while it is open are left out.
inline QStringList Names(const QString &folder) {
    if (!QFileInfo(folder).isDir()) return {QStringLiteral("<missing>")};
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    names.removeIf([](const QString &name) {
        return name.endsWith("-wal") || name.endsWith("-shm") || name.endsWith("-journal");
    });
    names.sort();
    return names;
}

// The names of the eleven record files, with `more` names, sorted as Names sorts them.
inline QStringList RecordFileNames(const QStringList &more = {}) {
    QStringList names = more;
    for (const RecordFileSpec &spec : Store().RecordFiles()) names << spec.path.mid(spec.path.lastIndexOf(u'/') + 1);
    names.sort();
    return names;
}

inline void WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail(qPrintable(QStringLiteral("cannot write ") + path), __FILE__, __LINE__);
}

inline QByteArray ReadFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct MaintenanceFixture : ProgramFixture {
    QTemporaryDir elsewhere;   // the backup folders

    // `beforeOpen` may change the files before the store opens them.
    explicit MaintenanceFixture(const std::function<void(MaintenanceFixture &)> &beforeOpen = {}) {
        program.fill(kLedger, {LedgerRow(QStringLiteral("工资"))});
        program.fill(kItems, {{Value(QStringLiteral("基本账务")), Value(QStringLiteral("工资"))}});
        program.fill(kAccount, {{Value(QStringLiteral("admin")), Value(QStringLiteral("pw"))}});
        InstallMaintenanceHooks();
        if (beforeOpen) beforeOpen(*this);
        build(true, false);
    }

    QString data() const { return program.path(QStringLiteral("/data")); }
    QString backupPath(const QString &rest) const { return JoinPath(elsewhere.path(), rest); }
    QString settingsFile() const { return program.path(QStringLiteral("/默认显示.ini")); }
    bool everyFileOpen() { return OpenCount() == 11; }
    int OpenCount() {
        int open = 0;
        for (const RecordFileSpec &spec : program.store().RecordFiles()) open += program.store().IsOpen(spec.alias);
        return open;
    }

    // Opens SettingsWindow as "数据管理" does and acts on it.
    void withSettings(const std::function<void(SettingsWindow *)> &act) {
        withModal<SettingsWindow>([] { CallHook(Hooks().OpenSettingsWindow); }, act);
    }
    // Puts the folder into the path box and clicks the button (按钮1 backs up, 按钮2 restores);
    // true when the window closed afterwards.
    bool run(const QString &folder, bool restore) {
        bool closed = false;
        withSettings([&](SettingsWindow *w) {
            w->编辑框1->setText(folder);
            (restore ? w->按钮2 : w->按钮1)->click();
            closed = !w->isVisible();
        });
        return closed;
    }
};

}   // namespace lhj::test
