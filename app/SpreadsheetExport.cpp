#include "app/SpreadsheetExport.h"

#include <new>

#include "text/Paths.h"
#include "ui/Desktop.h"
#include "ui/Grid.h"
#include "xls/XlsWorkbook.h"

namespace lhj {

namespace {

const char kExportFileName[] = "/EXCEL.xls";

// Windows colours are 0x00BBGGRR; the workbook takes 0xRRGGBB.
unsigned BgrToRgb(unsigned bgr) { return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF); }

// The workbook of the grid: cell (r, c) at GetColumnLetters(c + 1) + (r + 1), each row filled
// with the colour of its cell in column 1 (the default colour when the grid has no column 1).
XlsWorkbook BuildWorkbook(const Grid &grid) {
    XlsWorkbook book;
    const int rows = grid.rowCount(), columns = grid.columnCount();
    book.reserveRows(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) book.setCell(r, c, grid.cellText(r, c));
        book.setRowFill(r, BgrToRgb(columns >= 2 ? grid.cellColor(r, 1) : 0xFFFFFFu));
    }
    return book;
}

}   // namespace

QString GetColumnLetters(int column) {
    QString letters;
    for (int n = column; n > 0; n = (n - 1) / 26) letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

void WriteGridToWorkbook(const Grid &grid, const QString &fileName) {
    if (grid.rowCount() > XlsWorkbook::kMaxRows) {
        TheDesktop().MessageBox(QStringLiteral("表格行数超过65536,无法导出"));
        return;
    }
    bool saved = false;
    try {
        const XlsWorkbook book = BuildWorkbook(grid);
        saved = grid.columnCount() <= XlsWorkbook::kMaxColumns && book.save(NormalizePath(fileName));
    } catch (const std::bad_alloc &) {
        TheDesktop().MessageBox(QStringLiteral("Excel 程序创建失败！可能没有安装 Excel 程序"));
        return;
    }
    const QString text = saved ? QStringLiteral("保存转换文件到：") : QStringLiteral("保存转换文件失败：");
    TheDesktop().MessageBox(text + QStringLiteral("\r\n") + fileName, mb::Ok | mb::IconInformation,
                            QStringLiteral("转换完成"));
}

void ExportGridToSpreadsheet(QWidget *window, const Grid &grid) {
    Q_UNUSED(window);
    const QString folder = TheDesktop().BrowseForFolder(QStringLiteral("请选择存放路径"));
    if (folder.isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("没有选择路径,请重新选择"));
        return;
    }
    // Joined as they stand: the root folder "/" gives "//EXCEL.xls", which names the same file.
    WriteGridToWorkbook(grid, folder + QString::fromLatin1(kExportFileName));
}

}   // namespace lhj
