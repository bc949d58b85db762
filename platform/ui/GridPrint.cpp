/*
 * Draws a grid onto a printer's pages, directly or through a preview dialog that requests the
 * drawing. Column places are worked out once per run from the on-screen widths, then rows are
 * drawn one at a time below a header repeated on each page. Measurements are in the printer's
 * device units, so the layout follows its resolution.
 */
#include "ui/GridPrint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "ui/Grid.h"

namespace lhj {

namespace {

// Red sits in the lowest byte, so 0x00C0FF gives red 255, green 192, blue 0.
QColor FromBgr(unsigned bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

struct PrintColumn {
    int column;
    double x;
    double width;
};

// The grid's visible columns laid side by side over the page width, in the proportions of their
// widths on screen (equal widths when none is set).
std::vector<PrintColumn> LayOutColumns(const Grid &grid, double pageWidth) {
    std::vector<PrintColumn> columns;
    double total = 0;
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (grid.columnWidth(c) <= 0) continue;
        columns.push_back({c, 0, double(grid.columnWidth(c))});
        total += grid.columnWidth(c);
    }
    // With no column wider than 0, total would stay 0 and the visible list empty; a width of 1
    // each gives equal shares.
    if (columns.empty()) {
        for (int c = 0; c < grid.columnCount(); ++c) columns.push_back({c, 0, 1});
        total = grid.columnCount();
    }
    double x = 0;
    for (PrintColumn &col : columns) {
        // Widths 100, 0 and 300 on a page 800 wide give columns of 200 at x 0 and 600 at x 200.
        col.width = col.width * pageWidth / total;
        col.x = x;
        x += col.width;
    }
    return columns;
}

void PrintRow(QPainter &painter, const Grid &grid, int row, double y, double height,
              const std::vector<PrintColumn> &columns) {
    const double pad = height * 0.15;
    // Taken from the painter's current font, so the caller must set the bold or plain font before
    // the call for the text to be cut at the right width.
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (const PrintColumn &col : columns) {
        const QRectF cell(col.x, y, col.width, height);
        const unsigned bgr = grid.cellColor(row, col.column);
        // The header is grey whatever its cell colours; white cells are left unpainted.
        if (row == 0)
            painter.fillRect(cell, QColor(0xE8, 0xE8, 0xE8));
        else if ((bgr & 0xFFFFFF) != 0xFFFFFF)
            painter.fillRect(cell, FromBgr(bgr));
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        const QRectF textRect = cell.adjusted(pad, 0, -pad, 0);
        const QString text = metrics.elidedText(grid.cellText(row, col.column), Qt::ElideRight, textRect.width());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
}

}   // namespace

void PrintGridTo(const Grid &grid, QPrinter &printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return;
    if (grid.rowCount() == 0 || grid.columnCount() == 0) return;

    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSizeF(9);
    painter.setFont(font);
    QFont headerFont = font;
    headerFont.setBold(true);

    const double pageWidth = printer.width(), pageHeight = printer.height();
    const double rowHeight = QFontMetricsF(font, &printer).height() * 1.6;
    const std::vector<PrintColumn> columns = LayOutColumns(grid, pageWidth);
    // One row's height is set aside for the header: height 1000 with rows of 48 gives 19 rows
    // below it. At least 1 keeps the loop below advancing on a tiny page.
    const int rowsPerPage = std::max(1, int((pageHeight - rowHeight) / rowHeight));

    // Row 0 holds the header texts: it heads every page; the other rows follow it page by page.
    int row = 1;
    // The body runs before the test, so a grid with only its header row still prints a page.
    do {
        painter.setFont(headerFont);
        PrintRow(painter, grid, 0, 0, rowHeight, columns);
        painter.setFont(font);
        double y = rowHeight;
        for (int n = 0; n < rowsPerPage && row < grid.rowCount(); ++n, ++row, y += rowHeight)
            PrintRow(painter, grid, row, y, rowHeight, columns);
        // A page is started only while rows remain, so no blank page ends the output.
        if (row < grid.rowCount()) printer.newPage();
    } while (row < grid.rowCount());
}

void PrintGridWithPreview(const Grid &grid) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, grid.window());
    // The preview may ask for the pages again, for instance after a change of page setup.
    // Capturing the grid by reference relies on it living until exec() returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&grid](QPrinter *p) { PrintGridTo(grid, *p); });
    dialog.exec();
}

}   // namespace lhj
