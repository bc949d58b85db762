#pragma once
// The ledger page on a program folder with ledger entries, categories and a saved display
// filter: the ledger and category hooks installed, and the real MainWindow built on it.
#include <QList>
#include <QStringList>
#include <QTest>

#include "app/Categories.h"
#include "ledger/LedgerHooks.h"
#include "support/ProgramFixture.h"
#include "text/IniFile.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"

namespace lhj::test {

struct LedgerPage : ProgramFixture {
    LedgerPage() {
        InstallLedgerHooks();
        InstallCategoryHooks();
    }

    // A value of section "基本" of 默认显示.ini.
    void setFilter(const char *key, const QString &value) {
        QVERIFY(WriteIniItem(program.path(QStringLiteral("/默认显示.ini")), QStringLiteral("基本"),
                             QString::fromUtf8(key), value));
    }

    using ProgramFixture::grid;
    using ProgramFixture::rows;
    using ProgramFixture::tabs;
    Grid &grid() const { return grid(Page::Ledger); }
    TabControl &tabs() const { return tabs(Page::Ledger); }
    QList<QStringList> rows() const { return rows(Page::Ledger); }
    // Column 0 of the listed entries (between the header row and the blank row).
    QStringList listedIds() const {
        QStringList ids;
        for (int r = 1; r < grid().rowCount() - 2; ++r) ids << grid().cellText(r, 0);
        return ids;
    }
    QStringList totalsRow() const { return rows().isEmpty() ? QStringList() : rows().last(); }
};

}   // namespace lhj::test
