#pragma once
// The grid of the program's lists: rows of text cells with a background colour each, behind a
// QTableView. Row 0 is a real row holding the header texts, drawn frozen at the top; the cursor
// may stand on it. Colours are Windows 0x00BBGGRR numbers, white (0xFFFFFF) by default.
// No cell is editable and nothing is sorted.
//
// Filling is cheap: changes are kept in the grid's own rows and handed to the view in one batch
// when control returns to the event loop (or when the cursor is set or the view is asked for),
// so appending 100,000 rows and writing their cells costs no per-row view work. A cell costs
// eight bytes: a text that many cells show is held once, and the text of a number (digits,
// ".", "-", "e", "+", ":", up to 15 of them) is held inside its cell.
// The cursor stands on no row (-1, -1) only while the grid has no rows; when rows appear it
// stands on (0, 0), and when rows are cut below it, it moves to the last row.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <span>

#include "text/Conversions.h"

class QTableView;

namespace lhj {

// One cell of a row written by Grid::setRowCells: a QString, which the grid keeps without
// copying its characters (one shared string for every cell that shows it), or the text of a
// number, which it makes no string for (a number's text is held inside its cell).
class CellText {
public:
    CellText(const QString &text) : text_(&text) {}
    CellText(const NumberText &number) : number_(number.view()) {}

private:
    friend class Grid;
    const QString *text_ = nullptr;
    QStringView number_;
};

class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    int rowCount() const;         // header row included
    void setRowCount(int rows);   // at least 0; new rows are empty and white
    int columnCount() const;
    void setColumnCount(int columns);
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);   // negative widths become 0

    QString cellText(int row, int column) const;   // empty outside the grid
    void setCellText(int row, int column, const QString &text);
    unsigned cellColor(int row, int column) const;   // 0xFFFFFF outside the grid
    void setBlockColor(int row1, int column1, int row2, int column2, unsigned bgr);

    void appendRow();          // one empty row at the end
    void insertRow(int row);   // one empty row before `row` (clamped; at the end: append)
    // Writes the texts into the cells of `row` from column 0 on (a row's worth in one call);
    // texts past the last column are dropped.
    void setRowTexts(int row, const QStringList &texts);
    // The same; what `texts` holds after is unspecified.
    void moveRowTexts(int row, std::span<QString> texts);
    // The same for a list fill's rows: setRowCells(row, {NumberText(id), time, item, ...}).
    void setRowCells(int row, std::initializer_list<CellText> cells);

    int cursorRow() const;
    int cursorColumn() const;
    void setCursorCell(int row, int column);   // clamped into the grid; scrolls the cell into view
    // The same, and brings `showRow` into view as well where both fit (a list's totals row
    // below its last entry).
    void setCursorCell(int row, int column, int showRow);

    // The table view, brought up to date with every change first (for tests and printing).
    QTableView *view() const;

signals:
    // A double-click or a right-button press on a cell (the header row's cells included); the
    // cursor is already on that cell.
    void cellDoubleClicked();
    void cellRightClicked();

private:
    struct Impl;
    Impl *d;
};

}   // namespace lhj
