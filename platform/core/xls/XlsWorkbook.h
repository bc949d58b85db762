#pragma once
// An Excel 97-2003 workbook (BIFF8 records in a compound file) with one sheet whose cells all
// hold text: numbers, codes and dates keep the exact text they were given (leading zeros too).
// Every cell of a row is filled with the row's colour; every cell uses Garamond 11, black, not
// bold; every column is as wide as its longest text (wide characters counting double).
#include <QByteArray>
#include <QString>
#include <vector>

namespace lhj {

class XlsWorkbook {
public:
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxTextLength = 32767;   // UTF-16 units in one cell; longer texts are cut

    // Rows and columns are 0-based. Cells beyond the sheet's limits are ignored. Every cell of
    // the rectangle up to the highest row and column set is written; unset and empty cells are
    // blank cells that still carry the row's fill.
    void setCell(int row, int column, const QString &text);
    void setRowFill(int row, unsigned rgb);   // 0xRRGGBB; white when never set
    void reserveRows(int rows);

    int rowCount() const { return int(rows_.size()); }
    int columnCount() const { return columns_; }

    QByteArray workbookStream() const;   // the BIFF8 "Workbook" stream
    QByteArray fileBytes() const;        // the whole .xls file

    // Replaces `path` with the file through ReplaceFileDurably (mode 0666 less the umask): on
    // failure (a full disk too) the target is untouched, no temporary file is left and `error`
    // (when given) says why.
    bool save(const QString &path, QString *error = nullptr) const;

    // The estimated display width of a text in characters: wide (East Asian) characters count 2.
    static int TextWidth(const QString &text);

private:
    struct Row {
        std::vector<QString> cells;
        unsigned rgb = 0xFFFFFF;
    };
    Row &rowAt(int row);

    std::vector<Row> rows_;
    int columns_ = 0;
};

}   // namespace lhj
