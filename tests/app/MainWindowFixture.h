#pragma once
// A program folder with its record store open, the scripted desktop, and every hook of the
// core recorded in order, for tests that build MainWindow.
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/Hooks.h"
#include "app/Program.h"
#include "program/RecordFiles.h"
#include "support/ScriptedDesktop.h"

namespace lhj::test {

struct MainWindowFixture {
    QTemporaryDir dir;
    std::unique_ptr<Program> program;
    ScriptedDesktop desktop;
    QStringList calls;   // the hooks run, in order ("OnLedgerToolbarClick 2" with an argument)

    explicit MainWindowFixture(bool openStore = true) {
        program = std::make_unique<Program>(dir.path(), ProgramRecordFiles());
        SetProgram(program.get());
        if (openStore) {
            program->store.CreateDataFolderIfMissing();
            program->store.OpenRecordStore();
        }
        RecordHooks();
    }
    ~MainWindowFixture() {
        Hooks() = AppHooks{};
        program->store.CloseAllRecordFiles();
        SetProgram(nullptr);
    }

    void RecordHooks() {
        AppHooks &h = Hooks();
        h = AppHooks{};
        auto plain = [this](const char *name) { return [this, name] { calls << QString::fromLatin1(name); }; };
        auto indexed = [this](const char *name) {
            return
                [this, name](int index) { calls << QStringLiteral("%1 %2").arg(QString::fromLatin1(name)).arg(index); };
        };
        h.AddCategoryTabsAll = plain("AddCategoryTabsAll");
        h.RefreshLedgerGrid = plain("RefreshLedgerGrid");
        h.OnLedgerToolbarClick = indexed("OnLedgerToolbarClick");
        h.OnLedgerTabChange = plain("OnLedgerTabChange");
        h.OnLedgerTabExtraEvent = plain("OnLedgerTabExtraEvent");
        h.OnLedgerGridDoubleClick = plain("OnLedgerGridDoubleClick");
        h.RefreshSalesList = plain("RefreshSalesList");
        h.OnCompanyTabChange = plain("OnCompanyTabChange");
        h.OnSalesToolbarClick = indexed("OnSalesToolbarClick");
        h.OnPurchaseToolbarClick = indexed("OnPurchaseToolbarClick");
        h.OnStockToolbarClick = indexed("OnStockToolbarClick");
        h.FillTaskList = plain("FillTaskList");
        h.OnMainAddTaskClick = plain("OnMainAddTaskClick");
        h.FillContactGrid = plain("FillContactGrid");
        h.FillNoteGrid = plain("FillNoteGrid");
        h.FillBookmarkGrid = plain("FillBookmarkGrid");
        h.OnContactToolbarClick = indexed("OnContactToolbarClick");
        h.OnNoteToolbarClick = indexed("OnNoteToolbarClick");
        h.OnBookmarkToolbarClick = indexed("OnBookmarkToolbarClick");
        h.OpenSettingsWindow = plain("OpenSettingsWindow");
    }

    QString settingsFile() const { return dir.path() + QStringLiteral("/基本.ini"); }
};

}   // namespace lhj::test
