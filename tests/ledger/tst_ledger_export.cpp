// The ledger toolbar's "导出" through the real MainWindow: a ledger of three entries lands in
// EXCEL.xls as six rows in columns A to G (header, entries, blank row, totals), every cell the
// text the list shows, read back with xlrd.
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "LedgerPageFixture.h"
#include "core/xls/XlsTestHelpers.h"
#include "ui/Toolbar.h"

using namespace lhj;
using namespace lhj::test;

class TestLedgerExport : public QObject {
    Q_OBJECT
private slots:
    void threeEntriesExportSixRows() {
        LedgerPage page;
        auto d = TempProgram::day;
        page.program.fill("账务",
                          {
                              {"基本账务", d(2009, 3, 1, 0, 0, 0), "工资", "进账", 1000.0, "", "正常"},
                              {"基本账务", d(2009, 3, 5, 8, 5, 0), "房租", "出账", 300.5, "三月 0012", "结算"},
                              {"基本账务", d(2009, 3, 10, 0, 0, 0), "电话费", "出账", 88.0, "010-12345678", "正常"},
                          });
        page.build();
        const QList<QStringList> shown = page.rows();
        QCOMPARE(shown.size(), 6);

        QTemporaryDir folder;
        page.desktop.folderAnswers = {folder.path()};
        page.window->page(Page::Ledger).toolbar()->button(12)->click();   // "导出"

        const QString file = folder.path() + "/EXCEL.xls";
        QCOMPARE(page.desktop.lastMessage(), "保存转换文件到：\r\n" + file);
        QString error;
        const QJsonObject book = ReadXls(file, true, &error);
        QVERIFY2(!book.isEmpty(), qPrintable(error));
        QCOMPARE(book["nrows"].toInt(), 6);
        QCOMPARE(book["ncols"].toInt(), 7);   // A to G
        for (int r = 0; r < 6; ++r) QCOMPARE(XlsRow(book, r), shown[r]);
        QCOMPARE(XlsRow(book, 2).at(4), QStringLiteral("三月 0012"));
    }
};

QTEST_MAIN(TestLedgerExport)
#include "tst_ledger_export.moc"
