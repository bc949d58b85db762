// The print of a grid, made into a PDF and read back with pdftotext: every row is on some page,
// once, and every page starts with the header row.
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/Grid.h"
#include "ui/GridPrint.h"

using lhj::Grid;

namespace {

// The text of each page of the PDF.
QStringList PdfPages(const QString &pdf) {
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QString PrintToPdf(const Grid &grid, const QString &path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    lhj::PrintGridTo(grid, printer);
    return path;
}

}   // namespace

class TestGridPrint : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void everyRowPrintedUnderARepeatedHeader() {
        Grid grid;
        grid.setColumnCount(4);
        grid.setRowCount(201);
        const QStringList header = {"日期", "摘要说明", "金额", "经手人"};
        grid.setRowTexts(0, header);
        for (int r = 1; r <= 200; ++r)
            grid.setRowTexts(r, {QString("R%1").arg(r, 3, 10, QChar('0')), QString("办公用品%1").arg(r),
                                 QString::number(r * 10), "张三"});
        grid.setColumnWidth(0, 80);
        grid.setColumnWidth(1, 400);   // far wider than the page allows together with the rest
        grid.setColumnWidth(2, 300);
        grid.setColumnWidth(3, 300);
        grid.setBlockColor(5, 0, 5, 3, 0x0000FF);

        const QStringList pages = PdfPages(PrintToPdf(grid, dir_.filePath("grid.pdf")));
        QVERIFY2(pages.size() > 1, "200 rows need more than one page");
        for (const QString &page : pages)
            for (const QString &title : header) QVERIFY2(page.contains(title), qPrintable(title));
        const QString all = pages.join('\n');
        for (int r = 1; r <= 200; ++r) {
            const QString key = QString("R%1").arg(r, 3, 10, QChar('0'));
            QCOMPARE(all.count(key), 1);
            QVERIFY(all.contains(QString("办公用品%1").arg(r)));
        }
        QVERIFY(all.contains("经手人"));   // the last column fits on the page
    }

    void headerOnlyGridPrintsOnePage() {
        Grid grid;
        grid.setColumnCount(2);
        grid.setRowCount(1);
        grid.setRowTexts(0, {"名称", "地址"});
        const QStringList pages = PdfPages(PrintToPdf(grid, dir_.filePath("header.pdf")));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("名称"));
    }
};

QTEST_MAIN(TestGridPrint)
#include "tst_grid_print.moc"
