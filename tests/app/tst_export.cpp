// Export of a list's grid to EXCEL.xls through the scripted desktop, read back with xlrd: the
// cells and their addresses, the fill from column 1, the messages, and what is (not) written.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "../core/xls/XlsTestHelpers.h"
#include "app/SpreadsheetExport.h"
#include "support/FullDisk.h"
#include "support/ScriptedDesktop.h"
#include "ui/Desktop.h"
#include "ui/Grid.h"

using lhj::ExportGridToSpreadsheet;
using lhj::GetColumnLetters;
using lhj::Grid;
using lhj::test::FullDisk;
using lhj::test::ReadXls;
using lhj::test::ScriptedDesktop;
using lhj::test::UnwritableFolder;
using lhj::test::XlsRow;

namespace {

// Title of the message box after a write, whether it worked or failed. The refusals before a
// write, for a cancelled dialog or too many rows, have an empty title.
const QString kSavedTitle = QStringLiteral("转换完成");

// Sizes the grid before it writes, so that each row and column exists when its text is set. The
// column count is given separately and is not taken from the rows.
void Fill(Grid &grid, const QList<QStringList> &rows, int columns) {
    grid.setColumnCount(columns);
    grid.setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) grid.setRowTexts(r, rows[r]);
}

// A ledger list as the ledger page shows it: header, three entries, a blank row, the totals.
const QList<QStringList> kLedgerRows = {
    {"日期", "收支类别", "收入", "支出", "经手人", "摘要", "记录号"},
    {"2009年3月5日", "办公用品", "0", "120.5", "张三", "打印纸 A4", "0001"},
    {"2009年3月6日", "销售收入", "1746", "0", "李四", "", "0002"},
    {"2009年3月7日8时5分0秒", "电话费", "0", "88", "王五", "电话 010-12345678", "0003"},
    {"", "", "", "", "", "", ""},
    {"合计", "", "1746", "208.5", "", "余额：1537.5", ""},
};

// Hidden and system files are listed too, so a temporary file left behind by an export would show
// up even with a leading dot in its name.
QStringList FilesIn(const QString &folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System); }

}   // namespace

// Each export test scripts the desktop first, then calls ExportGridToSpreadsheet and looks at the
// recorded messages and the file. folderAnswers holds one entry per export call, in call order;
// the test of the cancelled dialog leaves it empty.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    // The values sit where the letters roll over. There is no zero digit, so 26 is Z and 27 is AA;
    // 702 = 26 x 26 + 26 is ZZ and 703 is AAA. 16384 = 24 x 676 + 6 x 26 + 4 gives X, F, D.
    void columnLetters_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("letters");
        for (auto [n, s] : {std::pair{1, "A"},
                            {10, "J"},
                            {26, "Z"},
                            {27, "AA"},
                            {52, "AZ"},
                            {53, "BA"},
                            {702, "ZZ"},
                            {703, "AAA"},
                            {16384, "XFD"}})
            QTest::newRow(s) << n << QString(s);
    }
    void columnLetters() {
        QFETCH(int, column);
        QFETCH(QString, letters);
        QCOMPARE(GetColumnLetters(column), letters);
    }

    // The full check on one realistic list: dialog, message, size, texts, fills, fonts and column
    // widths.
    void ledgerListExportsSixRowsInColumnsAToG() {
        QTemporaryDir folder;
        ScriptedDesktop desktop;
        desktop.folderAnswers = {folder.path()};
        Grid grid;
        Fill(grid, kLedgerRows, 7);
        ExportGridToSpreadsheet(nullptr, grid);

        const QString file = folder.path() + "/EXCEL.xls";
        QCOMPARE(desktop.folderDialogs, QStringList{"请选择存放路径"});
        QCOMPARE(desktop.messageBoxes.size(), 1);
        QCOMPARE(desktop.messageBoxes[0].text, "保存转换文件到：\r\n" + file);
        QCOMPARE(desktop.messageBoxes[0].flags, lhj::mb::IconInformation);
        QCOMPARE(desktop.messageBoxes[0].title, kSavedTitle);

        const QJsonObject book = ReadXls(file);
        QVERIFY(!book.isEmpty());
        // The blank fifth row counts as well, so the totals stay in the sixth row as in the grid.
        QCOMPARE(book["nrows"].toInt(), 6);
        QCOMPARE(book["ncols"].toInt(), 7);
        // The cells are compared as text, so "0001" has to come back with its leading zeros and
        // "120.5" unchanged.
        for (int r = 0; r < kLedgerRows.size(); ++r) QCOMPARE(XlsRow(book, r), kLedgerRows[r]);
        // Every cell of every row is formatted, the blank row's too: white fill, Garamond 11.
        for (const QJsonValue &row : book["fills"].toArray())
            for (const QJsonValue &fill : row.toArray()) QCOMPARE(fill.toArray(), (QJsonArray{255, 255, 255}));
        for (const QJsonValue &row : book["fonts"].toArray())
            for (const QJsonValue &font : row.toArray()) {
                QCOMPARE(font.toArray()[0].toString(), QString("Garamond"));
                // The font height is in twentieths of a point: 11 x 20 = 220.
                QCOMPARE(font.toArray()[1].toInt(), 220);
            }
        // Columns fitted: the long summary column is wider than the short amounts column.
        const QJsonArray widths = book["widths"].toArray();
        // Only the order of the widths is checked, not their exact values.
        QVERIFY(widths[5].toInt() > widths[2].toInt());
    }

    // Each cell holds its own address, so swapped or shifted rows and columns show at once: c = 9
    // and r = 2 give "J3".
    void tenColumnsFillAToJ() {
        QTemporaryDir folder;
        ScriptedDesktop desktop;
        desktop.folderAnswers = {folder.path()};
        QList<QStringList> rows;
        for (int r = 0; r < 3; ++r) {
            QStringList row;
            for (int c = 0; c < 10; ++c) row << GetColumnLetters(c + 1) + QString::number(r + 1);
            rows << row;
        }
        Grid grid;
        Fill(grid, rows, 10);
        ExportGridToSpreadsheet(nullptr, grid);
        const QJsonObject book = ReadXls(folder.path() + "/EXCEL.xls");
        QCOMPARE(book["ncols"].toInt(), 10);
        for (int r = 0; r < 3; ++r) QCOMPARE(XlsRow(book, r), rows[r]);   // "J3" lands in J3
    }

    // The whole row takes the colour of its cell in column 1, converted from 0x00BBGGRR.
    void rowFillComesFromColumnOne() {
        QTemporaryDir folder;
        ScriptedDesktop desktop;
        desktop.folderAnswers = {folder.path(), folder.path()};
        Grid grid;
        Fill(grid, {{"a", "b", "c"}, {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}, 3);
        // The arguments are first row, first column, last row, last column, colour. The low byte
        // is red, so 0x0000FF is expected back as 255, 0, 0 and 0xFF0000 would be blue.
        grid.setBlockColor(1, 1, 1, 1, 0x0000FF);   // red (255) in column 1 only
        grid.setBlockColor(2, 0, 2, 0, 0xFF0000);   // blue in column 0: not the row's colour
        grid.setBlockColor(3, 0, 3, 2, 0x00FF00);   // green over the whole row
        ExportGridToSpreadsheet(nullptr, grid);
        const QJsonArray fills = ReadXls(folder.path() + "/EXCEL.xls")["fills"].toArray();
        // One colour per row, used for all three columns. Row 2 stays white although its column 0
        // is blue, because its column 1 has no colour of its own.
        const QList<QJsonArray> expected = {{255, 255, 255}, {255, 0, 0}, {255, 255, 255}, {0, 255, 0}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) QCOMPARE(fills[r].toArray()[c].toArray(), expected[r]);

        // A grid without column 1 uses the default colour.
        Grid narrow;
        // The only column is column 0. It is painted red below, yet the exported row must be
        // white: column 0 never stands in for column 1.
        Fill(narrow, {{"only"}, {"x"}}, 1);
        narrow.setBlockColor(1, 0, 1, 0, 0x0000FF);
        // Goes to the same folder, so the file read next is the one of the narrow grid.
        ExportGridToSpreadsheet(nullptr, narrow);
        const QJsonObject book = ReadXls(folder.path() + "/EXCEL.xls");
        QCOMPARE(XlsRow(book, 1), QStringList{"x"});
        QCOMPARE(book["fills"].toArray()[1].toArray()[0].toArray(), (QJsonArray{255, 255, 255}));
    }

    void secondExportReplacesTheFirst() {
        QTemporaryDir folder;
        ScriptedDesktop desktop;
        // The second answer names the same folder with a separator at its end. The message then
        // shows a double separator, while the file on disk is still the same one.
        desktop.folderAnswers = {folder.path(), folder.path() + "/"};
        Grid first, second;
        Fill(first, {{"first"}}, 1);
        Fill(second, {{"second", "later"}}, 2);
        ExportGridToSpreadsheet(nullptr, first);
        ExportGridToSpreadsheet(nullptr, second);   // folder text with a trailing separator
        // One file and nothing beside it: the second export neither picks a new name nor leaves a
        // temporary file.
        QCOMPARE(FilesIn(folder.path()), QStringList{"EXCEL.xls"});
        QCOMPARE(XlsRow(ReadXls(folder.path() + "/EXCEL.xls"), 0), (QStringList{"second", "later"}));
        QCOMPARE(desktop.messageBoxes.size(), 2);   // no question before replacing
        QCOMPARE(desktop.messageBoxes[1].text, "保存转换文件到：\r\n" + folder.path() + "//EXCEL.xls");
    }

    void cancelledFolderDialogWritesNothing() {
        ScriptedDesktop desktop;   // no folder answer: the dialog is cancelled
        Grid grid;
        Fill(grid, kLedgerRows, 7);
        ExportGridToSpreadsheet(nullptr, grid);
        // The journal holds the desktop calls in order, so equality proves that nothing was asked
        // or shown after the refusal.
        QCOMPARE(desktop.journal,
                 (QStringList{"BrowseForFolder 请选择存放路径", "MessageBox 没有选择路径,请重新选择"}));
        QCOMPARE(desktop.messageBoxes[0].flags, 0);
        QCOMPARE(desktop.messageBoxes[0].title, QString());
    }

    // A folder where no file can be made, or a full disk: the failure is told and the old file stays.
    void failedWriteIsReportedAndKeepsTheOldFile_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("unwritable folder") << false;
        QTest::newRow("full disk") << true;
    }
    void failedWriteIsReportedAndKeepsTheOldFile() {
        QFETCH(bool, fullDisk);
        QTemporaryDir folder;
        std::optional<FullDisk> disk;
        // Set up before the first export, so that the old file already lies on the disk that is
        // filled later. In the other row `disk` stays empty.
        if (fullDisk) disk.emplace(folder.path());
        ScriptedDesktop desktop;
        desktop.folderAnswers = {folder.path(), folder.path(), folder.path() + "/missing"};
        Grid old, fresh;
        Fill(old, {{"old"}}, 1);
        Fill(fresh, kLedgerRows, 7);
        // This export has to succeed: it leaves the file that must survive, and its message is
        // number 0 in the list.
        ExportGridToSpreadsheet(nullptr, old);
        const QString file = folder.path() + "/EXCEL.xls";
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        if (fullDisk) {
            // Filled only now, after the old file has been written and read.
            disk->fill();
            ExportGridToSpreadsheet(nullptr, fresh);
        } else {
            // Lives only to the end of this branch, so the checks below run after it is gone.
            UnwritableFolder locked(folder.path());
            if (!locked.active()) QSKIP("no way to make a folder unwritable here");
            ExportGridToSpreadsheet(nullptr, fresh);
        }
        QCOMPARE(desktop.messageBoxes.size(), 2);
        QCOMPARE(desktop.messageBoxes[1].text, "保存转换文件失败：\r\n" + file);
        QCOMPARE(desktop.messageBoxes[1].flags, lhj::mb::IconInformation);
        QCOMPARE(desktop.messageBoxes[1].title, kSavedTitle);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes are compared, since a file cut short or half overwritten would still exist.
        QCOMPARE(f.readAll(), before);
        QStringList files = FilesIn(folder.path());
        // The .filler file is no result of the export and is left out. Any other name beside
        // EXCEL.xls would be a leftover of the failed write.
        files.removeAll(".filler");
        QCOMPARE(files, QStringList{"EXCEL.xls"});
        // Ends the full disk first, so that the last export can fail only because its folder is
        // missing. Does nothing in the row without a disk.
        disk.reset();

        ExportGridToSpreadsheet(nullptr, fresh);   // a folder that does not exist
        QCOMPARE(desktop.lastMessage(), "保存转换文件失败：\r\n" + folder.path() + "/missing/EXCEL.xls");
    }

    // A sheet holds 65,536 rows: a grid of exactly that many exports, one more is refused.
    void rowLimit() {
        QTemporaryDir folder;
        ScriptedDesktop desktop;
        desktop.folderAnswers = {folder.path(), folder.path()};
        Grid grid;
        grid.setColumnCount(1);
        // One row too many. Index 65535 is the last row a sheet can hold, so "last" sits there and
        // "too many" one below it.
        grid.setRowCount(65537);
        grid.setCellText(65535, 0, "last");
        grid.setCellText(65536, 0, "too many");
        ExportGridToSpreadsheet(nullptr, grid);
        QCOMPARE(desktop.lastMessage(), QString("表格行数超过65536,无法导出"));
        QCOMPARE(desktop.messageBoxes.last().flags, 0);
        QCOMPARE(desktop.messageBoxes.last().title, QString());
        // The refusal comes before anything is written; no cut-off sheet is left.
        QVERIFY(FilesIn(folder.path()).isEmpty());

        // Drops only the row with "too many", which makes "last" the final row. The same grid must
        // now export whole.
        grid.setRowCount(65536);
        ExportGridToSpreadsheet(nullptr, grid);
        const QJsonObject book = ReadXls(folder.path() + "/EXCEL.xls", true);
        QCOMPARE(book["nrows"].toInt(), 65536);
        QCOMPARE(XlsRow(book, 65535), QStringList{"last"});
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
