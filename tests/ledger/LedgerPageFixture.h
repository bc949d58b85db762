#pragma once
// A program folder with ledger entries, categories and a saved display filter, the scripted
// desktop, the ledger and category hooks installed, and the real MainWindow built on it.
#include <QList>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "app/Categories.h"
#include "app/Hooks.h"
#include "app/MainWindow.h"
#include "ledger/LedgerHooks.h"
#include "support/ScriptedDesktop.h"
#include "support/TempProgram.h"
#include "text/IniFile.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"

namespace lhj::test {

struct LedgerPage {
    TempProgram program;
    ScriptedDesktop desktop;
    std::unique_ptr<MainWindow> window;

    LedgerPage() {
        Hooks() = AppHooks{};
        InstallLedgerHooks();
        InstallCategoryHooks();
    }
    ~LedgerPage() {
        window.reset();
        Hooks() = AppHooks{};
        CurrentBookName().clear();
    }

    // A value of section "基本" of 默认显示.ini.
    void setFilter(const char *key, const QString &value) {
        QVERIFY(WriteIniItem(program.path(QStringLiteral("/默认显示.ini")), QStringLiteral("基本"),
                             QString::fromUtf8(key), value));
    }

    // Opens the record store and builds MainWindow, whose creation lists the ledger.
    void build(bool openStore = true) {
        if (openStore) program.open();
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    Grid &grid() const { return *window->page(Page::Ledger).grid(); }
    TabControl &tabs() const { return *window->page(Page::Ledger).tabs; }

    QList<QStringList> rows() const {
        QList<QStringList> result;
        for (int r = 0; r < grid().rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid().columnCount(); ++c) cells << grid().cellText(r, c);
            result << cells;
        }
        return result;
    }
    // Column 0 of the listed entries (between the header row and the blank row).
    QStringList listedIds() const {
        QStringList ids;
        for (int r = 1; r < grid().rowCount() - 2; ++r) ids << grid().cellText(r, 0);
        return ids;
    }
    QStringList totalsRow() const { return rows().isEmpty() ? QStringList() : rows().last(); }

    static QStringList titles(const TabControl &tabs) {
        QStringList result;
        for (int i = 0; i < tabs.count(); ++i) result << tabs.tabTitle(i);
        return result;
    }

    // Clicks tab `index` of a tab control as the user does.
    static void clickTab(TabControl &tabs, int index) {
        QTabBar *bar = tabs.findChild<QTabBar *>();
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    static void doubleClickTab(TabControl &tabs, int index) {
        QTabBar *bar = tabs.findChild<QTabBar *>();
        QVERIFY(bar);
        QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
};

}   // namespace lhj::test
