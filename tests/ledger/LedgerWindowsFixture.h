#pragma once
// The ledger page with real record files: a temporary program folder with the given ledger
// entries, items and ledger categories, the scripted desktop, the ledger and category hooks
// installed and MainWindow built on it (which fills 账务表格 for the first tab "基本账务").
#include <QList>
#include <QStringList>
#include <QtTest>
#include <memory>
#include <vector>

#include "app/Categories.h"
#include "app/GridSetUp.h"
#include "app/Hooks.h"
#include "app/MainWindow.h"
#include "ledger/LedgerHooks.h"
#include "ledger/LedgerList.h"
#include "ledger/LedgerState.h"
#include "support/Modal.h"
#include "support/ProgramFixture.h"
#include "text/Conversions.h"
#include "text/IniFile.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"

namespace lhj::test {

inline const QString kBasic = QStringLiteral("基本账务");

// An entry row in stored order: 分类, 时间, 项目, 性质, 金额, 备注, 状态.
inline Row Entry(const QString &category, DateTime day, const QString &item, const QString &nature, double amount,
                 const QString &state = QStringLiteral("正常"), const QString &remark = QString()) {
    return {Value(category), Value(day), Value(item), Value(nature), Value(amount), Value(remark), Value(state)};
}

struct LedgerWindowsFixture : ProgramFixture {
    // `categories`: the ledger's category tabs after "基本账务".
    explicit LedgerWindowsFixture(const std::vector<Row> &entries = {}, const std::vector<Row> &items = {},
                                  const QStringList &categories = {}) {
        SetClockForTests(TempProgram::day(2009, 3, 5, 10, 30));
        program.fill(QStringLiteral("账务"), entries);
        program.fill(QStringLiteral("项目"), items);
        std::vector<Row> tabs;
        for (const QString &c : categories) tabs.push_back({Value(c), Value(QStringLiteral("账务"))});
        program.fill(QStringLiteral("分类"), tabs);
        InstallCategoryHooks();
        InstallLedgerHooks();
        build(true, false);
    }

    using ProgramFixture::grid;
    Grid &grid() const { return grid(Page::Ledger); }
    // The grid's rows below the header row.
    QList<QStringList> rowsBelowHeader() const { return rows(Page::Ledger).mid(1); }
    QStringList totalsRow() const { return rows(Page::Ledger).last(); }
    // Makes the tab of that title current and lists it, as a user's tab change does.
    void showCategory(const QString &title) {
        TabControl &ledgerTabs = tabs(Page::Ledger);
        for (int i = 0; i < ledgerTabs.count(); ++i)
            if (ledgerTabs.tabTitle(i) == title) ledgerTabs.setCurrentIndex(i);
        RefreshLedgerGrid();
    }
    QString ini(const QString &key) {
        return ReadIniItem(program.path(QStringLiteral("/默认显示.ini")), QStringLiteral("基本"), key);
    }
};

// The seven cells of a listed entry, and of the totals row.
inline QStringList Listed(int number, const QString &day, const QString &item, const QString &amount,
                          const QString &nature, const QString &state = QStringLiteral("正常"),
                          const QString &remark = QString()) {
    return {ToText(number), day, item, amount, remark, nature, state};
}
inline QStringList Totals(const QString &in, const QString &out, const QString &rest) {
    return {QStringLiteral("此页:"),
            QStringLiteral("进账:"),
            in,
            QStringLiteral("出账:"),
            out,
            QStringLiteral("剩余:"),
            rest};
}
inline const QStringList kBlankRow = QStringList(7, QString());

}   // namespace lhj::test
