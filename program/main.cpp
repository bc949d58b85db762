#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "app/BasicSettings.h"
#include "app/Categories.h"
#include "app/CommitOnIdle.h"
#include "app/LoginWindow.h"
#include "app/Program.h"
#include "app/QuitSignals.h"
#include "books/BookHooks.h"
#include "ledger/LedgerHooks.h"
#include "maintenance/MaintenanceHooks.h"
#include "program/RecordFiles.h"
#include "stock/StockHooks.h"
#include "tasks/TaskHooks.h"
#include "text/Paths.h"

namespace {

// The interface is Chinese: use a font that has its glyphs when the platform's default may not,
// at the 12-pixel size the windows' fixed layouts are made for.
void UseChineseFont(QApplication &app) {
    QFont font = app.font();
    const QString family = QStringLiteral("WenQuanYi Micro Hei");
    if (QFontDatabase::families().contains(family)) font.setFamilies({family});
    font.setPixelSize(12);
    app.setFont(font);
}

}   // namespace

int main(int argc, char **argv) {
    // The program's folder holds its settings; a run whose panels show web pages loads the
    // browser engine, which must be set up before the application object exists.
    const QString folder = lhj::ExecutableFolder(argc > 0 ? argv[0] : nullptr);
    lhj::PrepareWebPagesWhenShown(folder);
    QApplication app(argc, argv);
    UseChineseFont(app);
    // Calendars and the other texts Qt itself shows follow the program's language, not the
    // desktop's (the program's own conversions never use the default locale).
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // Qt's own dialogs (folder choice, print preview) in Chinese too, where the translations exist.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    // The program ends when the login window goes away, not when its last window closes
    // (the login window is hidden while the main window is open).
    QApplication::setQuitOnLastWindowClosed(false);

    lhj::Program program(folder, lhj::ProgramRecordFiles());
    lhj::SetProgram(&program);
    // The commits stop with this object, which goes before the program's store does.
    QObject commitContext;
    lhj::InstallCommitOnIdle(program.store, &commitContext);
    lhj::InstallQuitSignals();
    // Each subsystem fills its entries of the core's hooks table.
    lhj::InstallCategoryHooks();
    lhj::InstallLedgerHooks();
    lhj::InstallBookHooks();
    lhj::InstallStockHooks();
    lhj::InstallTaskHooks();
    lhj::InstallMaintenanceHooks();

    int rc = 0;
    {
        QPointer<lhj::LoginWindow> login = new lhj::LoginWindow;
        QObject::connect(login, &QObject::destroyed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        if (!login->IsEnding()) {
            app.setWindowIcon(login->windowIcon());
            login->show();
        }
        rc = app.exec();
        delete login;   // still there when a signal ended the loop
    }
    lhj::CommitChanges(program.store);
    lhj::SetProgram(nullptr);
    return rc;
}
