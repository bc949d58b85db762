#pragma once
// The stock page on a program folder with stock items, movements, categories and saved view
// filters: the stock and category hooks installed and the real MainWindow built on it.
//
//     StockPageFixture page;
//     page.program.fill("进销", {Movement("售货", TempProgram::day(2009, 3, 5), "饮料", "可乐", "A1", 2, 0, 3, 6)});
//     page.build();
//     page.showStockPage();                     // "进 存 销": the sales list is filled
//     QCOMPARE(page.listedIds(StockList::Sales), QStringList{"1"});
#include <QList>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include "app/Categories.h"
#include "core/xls/XlsTestHelpers.h"
#include "stock/StockHooks.h"
#include "stock/StockLists.h"
#include "stock/ViewFilterFile.h"
#include "support/ProgramFixture.h"
#include "text/IniFile.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"
#include "ui/Toolbar.h"

namespace lhj::test {

// A movement of 进销 in stored order: 性质, 时间, 分类, 名称, 编码, 数量, 进价, 售价, 实账.
inline Row Movement(const QString &kind, DateTime time, const QString &category, const QString &name,
                    const QString &code, double quantity, double purchasePrice, double salePrice, double amount) {
    return {Value(kind),     Value(time),          Value(category),  Value(name),  Value(code),
            Value(quantity), Value(purchasePrice), Value(salePrice), Value(amount)};
}

// A stock item of 库存 in stored order: 时间, 分类, 名称, 编码, 进价, 售价, 库存, 进账, 出账.
inline Row Item(DateTime time, const QString &category, const QString &name, const QString &code, double purchasePrice,
                double salePrice, double quantity, double moneyIn = 0, double moneyOut = 0) {
    return {Value(time),      Value(category), Value(name),    Value(code),    Value(purchasePrice),
            Value(salePrice), Value(quantity), Value(moneyIn), Value(moneyOut)};
}

struct StockPageFixture : ProgramFixture {
    StockPageFixture() {
        InstallStockHooks();
        InstallCategoryHooks();
    }

    // The main toolbar's "进 存 销": shows the page and fills the sales list.
    void showStockPage() { window->工具条1->button(1)->click(); }
    // Clicks the list's tab of 公司选择夹 as the user does (the page must show).
    void clickTab(StockList list) { ClickTab(tabs(Page::Stock), int(list)); }

    // A value of section "基本" of the list's filter file, and its read-back.
    QString filterPath(StockList list) const {
        const QString *files[] = {&ViewFilterFile::Sales, &ViewFilterFile::Purchases, &ViewFilterFile::Stock};
        return program.path(*files[int(list)]);
    }
    void setFilter(StockList list, const QString &key, const QString &value) {
        QVERIFY(WriteIniItem(filterPath(list), ViewFilterFile::Section, key, value));
    }
    QString filter(StockList list, const QString &key) const {
        return ReadIniItem(filterPath(list), ViewFilterFile::Section, key);
    }

    using ProgramFixture::grid;
    using ProgramFixture::rows;
    Grid &grid(StockList list) const { return grid(Page::Stock, size_t(list)); }
    Toolbar &toolbar(StockList list) const { return *page(Page::Stock).toolbar(size_t(list)); }
    QList<QStringList> rows(StockList list) const { return rows(Page::Stock, size_t(list)); }
    // Column 0 of the data rows: below the header row, above the blank row of the sales and
    // purchase lists.
    QStringList listedIds(StockList list) const {
        const Grid &g = grid(list);
        const int last = list == StockList::Stock ? g.rowCount() - 1 : g.rowCount() - 3;
        QStringList ids;
        for (int r = 1; r <= last; ++r) ids << g.cellText(r, 0);
        return ids;
    }
    QStringList lastRow(StockList list) const { return rows(list).isEmpty() ? QStringList() : rows(list).last(); }

    // The last export was told done and wrote EXCEL.xls in `folder` holding `shown`, cell for cell.
    void checkExported(const QString &folder, const QList<QStringList> &shown) const {
        const QString file = folder + "/EXCEL.xls";
        QCOMPARE(desktop.lastMessage(), "保存转换文件到：\r\n" + file);
        QString error;
        const QJsonObject book = ReadXls(file, true, &error);
        QVERIFY2(!book.isEmpty(), qPrintable(error));
        QCOMPARE(book["nrows"].toInt(), int(shown.size()));
        for (int r = 0; r < shown.size(); ++r) QCOMPARE(XlsRow(book, r), shown[r]);
    }
};

// The header rows of the three lists, the blank row and the totals row of the sales and purchase lists.
inline const QStringList kSalesHeader = {"记录ID", "进货时间", "分类", "名称", "编码", "数量", "售价", "实收"};
inline const QStringList kPurchaseHeader = {"记录ID", "进货时间", "分类", "名称", "编码", "数量", "进价", "实收"};
inline const QStringList kStockHeader = {"记录ID", "进货时间", "分类", "名称", "编码", "数量", "进价", "售价"};
inline const QStringList kBlankRow = QStringList(8, QString());
inline QStringList TotalsRow(const QString &quantity, const QString &amount) {
    return {"统计:", "", "", "", "总量: ", quantity, "总额: ", amount + "元"};
}

}   // namespace lhj::test
