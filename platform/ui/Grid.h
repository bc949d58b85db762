#pragma once
// The grid of the program's lists: rows of text cells with a background colour each, behind a
// QTableView. Row 0 is a real row holding the header texts, drawn frozen at the top; the cursor
// may stand on it. Colours are Windows 0x00BBGGRR numbers, white (0xFFFFFF) by default.
// No cell is editable and nothing is sorted.
#include <QWidget>
#include <QString>

namespace lhj {

class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    int rowCount() const;              // header row included
    void setRowCount(int rows);        // at least 0; new rows are empty and white
    int columnCount() const;
    void setColumnCount(int columns);
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);   // negative widths become 0

    QString cellText(int row, int column) const;   // empty outside the grid
    void setCellText(int row, int column, const QString &text);
    unsigned cellColor(int row, int column) const;  // 0xFFFFFF outside the grid
    void setBlockColor(int row1, int column1, int row2, int column2, unsigned bgr);

    void appendRow();                 // one empty row at the end
    void insertRow(int row);          // one empty row before `row`

    int cursorRow() const;
    int cursorColumn() const;
    void setCursorCell(int row, int column);

signals:
    void cellDoubleClicked();   // cursor already on the cell
    void cellRightClicked();

private:
    struct Impl;
    Impl *d;
};

}  // namespace lhj
