/*
 * Gives a MainWindow test its own program and replaces the hook table with recorders that append
 * their names to calls, so the test can check which handlers ran and in what order. The
 * constructor registers the program, opens the store if asked, resets the run state and then
 * installs the recorders. The destructor resets the state again, closes the record files and
 * unregisters the program.
 */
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
#include "support/RunState.h"
#include "support/ScriptedDesktop.h"

namespace lhj::test {

struct MainWindowFixture {
    // Declared before program, so the folder is removed only after the Program working in it has
    // been destroyed.
    QTemporaryDir dir;
    std::unique_ptr<Program> program;
    ScriptedDesktop desktop;
    QStringList calls;   // the hooks run, in order ("OnLedgerToolbarClick 2" with an argument)

    // With openStore false, the data folder is not created and the store not opened here; a test
    // can then do both itself.
    explicit MainWindowFixture(bool openStore = true) {
        program = std::make_unique<Program>(dir.path(), ProgramRecordFiles());
        SetProgram(program.get());
        if (openStore) {
            program->store.CreateDataFolderIfMissing();
            program->store.OpenRecordStore();
        }
        ResetRunState();
        RecordHooks();
    }
    ~MainWindowFixture() {
        ResetRunState();
        program->store.CloseAllRecordFiles();
        // SetProgram holds a raw pointer, while the unique_ptr frees the Program only after this
        // body, so the registration is cleared first.
        SetProgram(nullptr);
    }

    void RecordHooks() {
        AppHooks &h = Hooks();
        // Empties the whole table, so a slot not filled below, such as OnMainWindowTimer, keeps no
        // handler from an earlier test.
        h = AppHooks{};
        // The recorders capture this, so the fixture must outlive any window that can still fire a
        // hook. They keep name as a bare pointer, which works because the names passed are string
        // literals.
        auto plain = [this](const char *name) { return [this, name] { calls << QString::fromLatin1(name); }; };
        auto indexed = [this](const char *name) {
            return
                [this, name](int index) { calls << QStringLiteral("%1 %2").arg(QString::fromLatin1(name)).arg(index); };
        };
        h.AddCategoryTabsAll = plain("AddCategoryTabsAll");
        h.OpenSettingsWindow = plain("OpenSettingsWindow");
        // Each page's hooks under the names of the handlers that fill them.
        const struct {
            Page page;
            const char *refresh, *tabChange, *tabExtra, *button;
            // A page that names fewer than kMaxPageLists lists gets null pointers for the rest
            // through aggregate initialization.
            const char *lists[kMaxPageLists][3];   // toolbar click, grid double-click, grid right-click
        } pages[] = {
            {Page::Tasks,
             "FillTaskList",
             "OnTaskTabChange",
             nullptr,
             "OnMainAddTaskClick",
             {{nullptr, "OnTaskGridDoubleClick", nullptr}}},
            {Page::Contacts,
             "FillContactGrid",
             "OnContactTabChange",
             nullptr,
             nullptr,
             {{"OnContactToolbarClick", "OnContactGridDoubleClick", nullptr}}},
            {Page::Bookmarks,
             "FillBookmarkGrid",
             "OnBookmarkTabChange",
             nullptr,
             nullptr,
             {{"OnBookmarkToolbarClick", "OnBookmarkGridDoubleClick", "OnBookmarkGridRightClick"}}},
            {Page::Notes,
             "FillNoteGrid",
             "OnNoteTabChange",
             nullptr,
             nullptr,
             {{"OnNoteToolbarClick", "OnNoteGridDoubleClick", nullptr}}},
            {Page::Ledger,
             "RefreshLedgerGrid",
             "OnLedgerTabChange",
             "OnLedgerTabExtraEvent",
             nullptr,
             {{"OnLedgerToolbarClick", "OnLedgerGridDoubleClick", nullptr}}},
            {Page::Stock,
             "RefreshSalesList",
             "OnCompanyTabChange",
             nullptr,
             nullptr,
             {{"OnSalesToolbarClick", "OnSalesGridDoubleClick", nullptr},
              {"OnPurchaseToolbarClick", "OnPurchaseGridDoubleClick", nullptr},
              {"OnStockToolbarClick", "OnStockGridDoubleClick", "OnStockGridRightClick"}}},
        };
        for (const auto &p : pages) {
            PageHooks &hooks = h.page(p.page);
            if (p.refresh) hooks.refresh = plain(p.refresh);
            if (p.tabChange) hooks.tabChange = plain(p.tabChange);
            if (p.tabExtra) hooks.tabExtraEvent = plain(p.tabExtra);
            if (p.button) hooks.buttonClick = plain(p.button);
            // A null name leaves its slot empty. For Page::Stock, l = 1 fills lists[1] with the
            // purchase names, and a toolbar click with index 2 there records
            // "OnPurchaseToolbarClick 2".
            for (size_t l = 0; l < kMaxPageLists; ++l) {
                if (p.lists[l][0]) hooks.lists[l].toolbarClick = indexed(p.lists[l][0]);
                if (p.lists[l][1]) hooks.lists[l].gridDoubleClick = plain(p.lists[l][1]);
                if (p.lists[l][2]) hooks.lists[l].gridRightClick = plain(p.lists[l][2]);
            }
        }
    }

    // Only builds the path; the fixture does not create this file.
    QString settingsFile() const { return dir.path() + QStringLiteral("/基本.ini"); }
};

}   // namespace lhj::test
