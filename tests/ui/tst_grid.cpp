// The list grid: rows and columns as the windows count them (row 0 is the header row), widths,
// colours, row insertion, the cursor, the mouse events, no editing, batched fills, and cells
// that read back exactly what was written whichever way the grid holds them.
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "text/Conversions.h"
#include "ui/Grid.h"

using lhj::Grid;
using lhj::ToText;

namespace {

// A grid of `rows` rows (row 0 the header "H0", "H1", ...; data cells "r,c") and `columns`.
void Fill(Grid &grid, int rows, int columns) {
    grid.setColumnCount(columns);
    grid.setRowCount(1);
    for (int c = 0; c < columns; ++c) grid.setCellText(0, c, QStringLiteral("H") + ToText(c));
    for (int r = 1; r < rows; ++r) {
        grid.appendRow();
        for (int c = 0; c < columns; ++c) grid.setCellText(r, c, ToText(r) + QStringLiteral(",") + ToText(c));
    }
}

QPoint CellCenter(QTableView *view, int dataRow, int column) {
    return view->visualRect(view->model()->index(dataRow, column)).center();
}

QPoint HeaderCenter(QTableView *view, int column) {
    QHeaderView *header = view->horizontalHeader();
    return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
}

// A user's double-click: press and release, then the double-click (QTest's widget double-click
// sends the last event alone).
void DoubleClick(QWidget *widget, QPoint pos) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
}

}   // namespace

class GridTest : public QObject {
    Q_OBJECT
private slots:
    void countsIncludeTheHeaderRow();
    void headerRowIsDrawnByTheHeader();
    void widths_data();
    void widths();
    void widthsSurviveColumnAndRowChanges();
    void colours();
    void insertAndAppend();
    void cutAndRegrowGivesEmptyWhiteRows();
    void cursor();
    void cursorSetBeforeShowScrollsOnlyWhenNeeded();
    void mouseMovesCursorBeforeTheEvents();
    void noEditing();
    void fillIsHandedOverInOneBatch();
    void cellsReadBackWhatWasWritten_data();
    void cellsReadBackWhatWasWritten();
    void rowsKeepTheirCellsAcrossBlocks();
};

void GridTest::countsIncludeTheHeaderRow() {
    Grid grid;
    QCOMPARE(grid.rowCount(), 0);
    QCOMPARE(grid.columnCount(), 0);
    QCOMPARE(grid.cursorRow(), -1);
    QCOMPARE(grid.cellText(0, 0), QString());

    grid.setColumnCount(7);
    grid.setRowCount(1);
    QCOMPARE(grid.rowCount(), 1);
    QCOMPARE(grid.cursorRow(), 0);   // the header row is a row the cursor stands on
    QCOMPARE(grid.cursorColumn(), 0);
    QCOMPARE(grid.view()->model()->rowCount(), 0);   // shown as the header, not as a data row
    grid.setRowCount(-3);
    QCOMPARE(grid.rowCount(), 0);
    QCOMPARE(grid.cursorRow(), -1);
    grid.setColumnCount(-1);
    QCOMPARE(grid.columnCount(), 0);

    // Cells outside the grid read empty and take no text.
    Fill(grid, 3, 2);
    grid.setCellText(3, 0, QStringLiteral("x"));
    grid.setCellText(0, 2, QStringLiteral("x"));
    grid.setCellText(-1, 0, QStringLiteral("x"));
    QCOMPARE(grid.rowCount(), 3);
    QCOMPARE(grid.cellText(3, 0), QString());
    QCOMPARE(grid.cellText(0, 2), QString());
    QCOMPARE(grid.cellText(2, 1), QStringLiteral("2,1"));
}

void GridTest::headerRowIsDrawnByTheHeader() {
    Grid grid;
    Fill(grid, 3, 3);
    grid.setCellText(0, 1, QStringLiteral("金额(元)"));
    QTableView *view = grid.view();
    QAbstractItemModel *model = view->model();
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("金额(元)"));
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("1,2"));
    QVERIFY(!view->verticalHeader()->isVisibleTo(&grid));
    QVERIFY(view->horizontalHeader()->isVisibleTo(&grid));
    // A row 0 that changes later reaches the header.
    grid.setCellText(0, 0, QStringLiteral("记录ID"));
    QCOMPARE(grid.view()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("记录ID"));
}

void GridTest::widths_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("truncated product") << int(0.7 * 90) << 62;
    QTest::newRow("negative") << -17 << 0;
    QTest::newRow("wide") << 454 << 454;
}

void GridTest::widths() {
    QFETCH(int, width);
    QFETCH(int, expected);
    Grid grid;
    Fill(grid, 2, 3);
    grid.setColumnWidth(1, width);
    QCOMPARE(grid.columnWidth(1), expected);
    QCOMPARE(grid.view()->horizontalHeader()->sectionSize(1), expected);
    QCOMPARE(grid.columnWidth(3), 0);   // no such column
}

void GridTest::widthsSurviveColumnAndRowChanges() {
    // The set-up order of the stock grids: row count, then column count, then widths; and a
    // resize that cuts the rows keeps the widths.
    Grid grid;
    Fill(grid, 5, 5);
    grid.setRowCount(1);
    grid.setColumnCount(8);
    const int widths[] = {52, 131, 52, 78, 52, 52, 52, 52};
    for (int c = 0; c < 8; ++c) grid.setColumnWidth(c, widths[c]);
    for (int r = 1; r < 4; ++r) grid.appendRow();
    grid.setRowCount(2);
    QHeaderView *header = grid.view()->horizontalHeader();
    for (int c = 0; c < 8; ++c) {
        QCOMPARE(grid.columnWidth(c), widths[c]);
        QCOMPARE(header->sectionSize(c), widths[c]);
    }
}

void GridTest::colours() {
    Grid grid;
    Fill(grid, 4, 3);
    QCOMPARE(grid.cellColor(1, 1), 0xFFFFFFu);
    QCOMPARE(grid.cellColor(9, 9), 0xFFFFFFu);

    // Corners given in either order; the block is cut at the grid's edges.
    grid.setBlockColor(3, 5, 2, 1, 0x0000FF);
    QCOMPARE(grid.cellColor(2, 1), 0x0000FFu);
    QCOMPARE(grid.cellColor(3, 2), 0x0000FFu);
    QCOMPARE(grid.cellColor(2, 0), 0xFFFFFFu);
    QCOMPARE(grid.cellColor(1, 1), 0xFFFFFFu);
    QCOMPARE(grid.cellColor(3, 3), 0xFFFFFFu);   // outside the grid

    // The number is BGR: 0x0000FF is red on screen, 0xFF0000 blue.
    grid.setBlockColor(1, 0, 1, 0, 0xFF0000);
    QAbstractItemModel *model = grid.view()->model();
    QCOMPARE(model->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    QVERIFY(!model->index(0, 1).data(Qt::BackgroundRole).isValid());   // white: the view's own base

    // Back to white, and a header cell's colour reaches the header.
    grid.setBlockColor(2, 1, 3, 2, 0xFFFFFF);
    QCOMPARE(grid.cellColor(2, 1), 0xFFFFFFu);
    grid.setBlockColor(0, 2, 0, 2, 0x00FF00);
    QCOMPARE(grid.cellColor(0, 2), 0x00FF00u);
    QCOMPARE(grid.view()->model()->headerData(2, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
             QColor(0, 255, 0));
}

void GridTest::insertAndAppend() {
    // The ledger's add: insert above the blank row and the totals row, which move down.
    Grid grid;
    Fill(grid, 4, 2);
    grid.setBlockColor(3, 0, 3, 1, 0x00FFFF);
    grid.setCursorCell(1, 1);
    grid.insertRow(grid.rowCount() - 2);
    QCOMPARE(grid.rowCount(), 5);
    QCOMPARE(grid.cellText(1, 0), QStringLiteral("1,0"));
    QCOMPARE(grid.cellText(2, 0), QString());
    QCOMPARE(grid.cellColor(2, 0), 0xFFFFFFu);
    QCOMPARE(grid.cellText(3, 1), QStringLiteral("2,1"));
    QCOMPARE(grid.cellText(4, 1), QStringLiteral("3,1"));
    QCOMPARE(grid.cellColor(4, 1), 0x00FFFFu);
    grid.setCellText(2, 1, QStringLiteral("新"));

    QAbstractItemModel *model = grid.view()->model();
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("新"));
    QCOMPARE(model->index(3, 1).data().toString(), QStringLiteral("3,1"));

    // Past the end appends; before row 0 puts an empty row above the header texts.
    grid.insertRow(99);
    QCOMPARE(grid.rowCount(), 6);
    QCOMPARE(grid.cellText(5, 0), QString());
    grid.insertRow(-4);
    QCOMPARE(grid.rowCount(), 7);
    QCOMPARE(grid.cellText(0, 0), QString());
    QCOMPARE(grid.cellText(1, 0), QStringLiteral("H0"));
    QCOMPARE(grid.view()->model()->rowCount(), 6);
    QCOMPARE(grid.view()->model()->headerData(0, Qt::Horizontal).toString(), QString());
}

void GridTest::cutAndRegrowGivesEmptyWhiteRows() {
    Grid grid;
    Fill(grid, 6, 4);
    grid.setBlockColor(1, 0, 5, 3, 0x123456);
    grid.setCursorCell(5, 2);
    grid.setRowCount(1);
    QCOMPARE(grid.cursorRow(), 0);
    QCOMPARE(grid.cellText(0, 3), QStringLiteral("H3"));
    grid.setRowCount(3);
    QCOMPARE(grid.cellText(2, 2), QString());
    QCOMPARE(grid.cellColor(2, 2), 0xFFFFFFu);

    // Fewer columns drop the cut cells: more columns later are empty.
    grid.setColumnCount(2);
    grid.setColumnCount(4);
    QCOMPARE(grid.cellText(0, 3), QString());
    QCOMPARE(grid.cellText(0, 1), QStringLiteral("H1"));
}

void GridTest::cursor() {
    Grid grid;
    Fill(grid, 10, 3);
    grid.setCursorCell(5, 2);
    QCOMPARE(grid.cursorRow(), 5);
    QCOMPARE(grid.cursorColumn(), 2);
    QCOMPARE(grid.view()->currentIndex(), grid.view()->model()->index(4, 2));

    grid.setCursorCell(0, 1);   // the header row
    QCOMPARE(grid.cursorRow(), 0);
    QCOMPARE(grid.cursorColumn(), 1);
    QVERIFY(!grid.view()->currentIndex().isValid());

    grid.setCursorCell(50, 9);   // clamped into the grid
    QCOMPARE(grid.cursorRow(), 9);
    QCOMPARE(grid.cursorColumn(), 2);
    grid.setCursorCell(-2, -2);
    QCOMPARE(grid.cursorRow(), 0);
    QCOMPARE(grid.cursorColumn(), 0);

    // A row inserted above the cursor: the cursor keeps its number and the view shows it there.
    grid.setCursorCell(3, 0);
    grid.insertRow(2);
    QCOMPARE(grid.cursorRow(), 3);
    QCOMPARE(grid.view()->currentIndex(), grid.view()->model()->index(2, 0));

    // The last entry of a fill: set right after the rows were appended, before any event ran.
    grid.setRowCount(1);
    for (int r = 1; r <= 200; ++r) grid.appendRow();
    grid.setCursorCell(grid.rowCount() - 3, 0);
    QCOMPARE(grid.cursorRow(), 198);
    QCOMPARE(grid.view()->currentIndex().row(), 197);
}

void GridTest::cursorSetBeforeShowScrollsOnlyWhenNeeded() {
    // A window fills its list and puts the cursor on an early row before it is first shown: the
    // list must still start at its first row, not with the cursor's row at the top.
    Grid grid;
    grid.resize(400, 200);
    Fill(grid, 40, 2);
    grid.setCursorCell(2, 0);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTRY_COMPARE(grid.view()->rowAt(0), 0);
    // A row out of sight is scrolled into view, also when set while hidden.
    grid.hide();
    grid.setCursorCell(39, 0);
    grid.show();
    QTRY_VERIFY(grid.view()->viewport()->rect().contains(grid.view()->visualRect(grid.view()->model()->index(38, 0))));

    // A list's cursor on its last entry brings the rows below it (blank and totals) into view too.
    auto inView = [&grid](int row) {
        QTableView *view = grid.view();
        return view->viewport()->rect().contains(view->visualRect(view->model()->index(row - 1, 0)));
    };
    grid.setCursorCell(1, 0);
    QTRY_VERIFY(inView(1));
    grid.setCursorCell(37, 0, 39);
    QTRY_VERIFY(inView(39));
    QVERIFY(inView(37));
}

void GridTest::mouseMovesCursorBeforeTheEvents() {
    Grid grid;
    grid.resize(500, 300);
    Fill(grid, 6, 3);
    for (int c = 0; c < 3; ++c) grid.setColumnWidth(c, 120);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView *view = grid.view();

    QList<QPair<int, int>> atDoubleClick, atRightClick;
    connect(&grid, &Grid::cellDoubleClicked, this, [&] {
        atDoubleClick.append({grid.cursorRow(), grid.cursorColumn()});
    });
    connect(&grid, &Grid::cellRightClicked, this, [&] {
        atRightClick.append({grid.cursorRow(), grid.cursorColumn()});
    });

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellCenter(view, 2, 1));
    QCOMPARE(grid.cursorRow(), 3);
    QCOMPARE(grid.cursorColumn(), 1);

    DoubleClick(view->viewport(), CellCenter(view, 3, 2));
    QCOMPARE(atDoubleClick, (QList<QPair<int, int>>{{4, 2}}));

    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, CellCenter(view, 0, 0));
    QCOMPARE(atRightClick, (QList<QPair<int, int>>{{1, 0}}));

    // The header row: a double-click there is a double-click on row 0.
    DoubleClick(view->horizontalHeader()->viewport(), HeaderCenter(view, 1));
    QCOMPARE(atDoubleClick.size(), 2);
    QCOMPARE(atDoubleClick.last(), (QPair<int, int>{0, 1}));
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::RightButton, {}, HeaderCenter(view, 2));
    QCOMPARE(atRightClick.last(), (QPair<int, int>{0, 2}));

    // Below the last row there is no cell: no event.
    DoubleClick(view->viewport(), QPoint(10, view->viewport()->height() - 3));
    QCOMPARE(atDoubleClick.size(), 2);

    // Keys move the cursor too.
    grid.setCursorCell(2, 0);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(grid.cursorRow(), 3);
}

void GridTest::noEditing() {
    Grid grid;
    grid.resize(400, 200);
    Fill(grid, 3, 2);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView *view = grid.view();
    QVERIFY(!(view->model()->flags(view->model()->index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(!view->isSortingEnabled());

    DoubleClick(view->viewport(), CellCenter(view, 0, 0));
    QTest::keyClick(view, Qt::Key_F2);
    QTest::keyClicks(view, "zz");
    QVERIFY(view->findChildren<QLineEdit *>().isEmpty());
    QCOMPARE(grid.cellText(1, 0), QStringLiteral("1,0"));
    QVERIFY(!view->model()->setData(view->model()->index(0, 0), QStringLiteral("x")));
}

void GridTest::fillIsHandedOverInOneBatch() {
    // A fill is many appends and cell writes; the view must get them as one change, not as a
    // signal per row or per cell (which costs seconds for 100,000 rows).
    Grid grid;
    grid.resize(400, 300);
    Fill(grid, 3, 7);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QAbstractItemModel *model = grid.view()->model();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    grid.setRowCount(1);
    for (int r = 1; r <= 5000; ++r) {
        grid.appendRow();
        for (int c = 0; c < 7; ++c) grid.setCellText(r, c, ToText(r) + QStringLiteral(",") + ToText(c));
    }
    QCOMPARE(model->rowCount(), 2);   // not yet handed over
    QTRY_COMPARE(model->rowCount(), 5000);
    QCOMPARE(inserted.size() + changed.size() + reset.size(), 1);
    QCOMPARE(model->index(4999, 6).data().toString(), QStringLiteral("5000,6"));

    // Appending to what is shown: one insertion, one data change over the rows written.
    inserted.clear();
    changed.clear();
    reset.clear();
    for (int r = 5001; r <= 5100; ++r) {
        grid.appendRow();
        grid.setCellText(r, 0, QStringLiteral("a"));
    }
    grid.setCellText(7, 3, QStringLiteral("b"));
    QTRY_COMPARE(model->rowCount(), 5100);
    QCOMPARE(reset.size(), 0);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model->index(6, 3).data().toString(), QStringLiteral("b"));
}

void GridTest::cellsReadBackWhatWasWritten_data() {
    QTest::addColumn<QString>("text");
    // Numbers' texts up to 15 characters are held inside their cell; the others are shared.
    for (const char *text : {"0", "007", "-1500.5", "1e+15", "1.5e-7", "12:05", "123456789012345", "1234567890123456",
                             "-0.123456789012345", "1,5", "12a", " 1", "1 ", "e", "餐饮费用", "2009年3月5日", "备注 12",
                             "0123456789.-e+:"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void GridTest::cellsReadBackWhatWasWritten() {
    QFETCH(QString, text);
    Grid grid;
    grid.setColumnCount(4);
    grid.setRowCount(5);
    grid.setCellText(1, 0, text);
    grid.setRowTexts(2, {text, QStringLiteral("x")});
    QString moved[] = {QStringLiteral("y"), text};
    grid.moveRowTexts(3, moved);
    const QString number = ToText(-1500.5);
    grid.setRowCells(4, {text, lhj::NumberText(-1500.5), number, text});
    const QList<std::pair<int, int>> cells = {{1, 0}, {2, 0}, {3, 1}, {4, 0}, {4, 3}};
    for (const auto &[row, column] : cells) QCOMPARE(grid.cellText(row, column), text);
    QCOMPARE(grid.cellText(4, 1), number);
    QCOMPARE(grid.cellText(4, 2), number);
    QCOMPARE(grid.view()->model()->index(3, 3).data().toString(), text);
    // Cells past the last column are dropped, not spilt into the next row.
    grid.setRowCells(1, {text, text, text, text, QStringLiteral("甲")});
    QCOMPARE(grid.columnCount(), 4);
    QCOMPARE(grid.cellText(1, 3), text);
    QCOMPARE(grid.cellText(2, 0), text);
    // Written over and written again: what a cell showed before leaves nothing behind.
    for (const auto &[row, column] : cells) grid.setCellText(row, column, QStringLiteral("乙"));
    grid.setCellText(1, 1, text + text);
    grid.setCellText(1, 2, text);
    QCOMPARE(grid.cellText(1, 0), QStringLiteral("乙"));
    QCOMPARE(grid.cellText(1, 1), text + text);
    QCOMPARE(grid.cellText(1, 2), text);
    grid.setCellText(1, 2, QString());
    QCOMPARE(grid.cellText(1, 2), QString());
}

void GridTest::rowsKeepTheirCellsAcrossBlocks() {
    // Rows are held in blocks of some thousands: insertions move rows across their edges, and
    // rows cut and grown again are empty.
    constexpr int kRows = 9000;
    Grid grid;
    grid.setColumnCount(3);
    grid.setRowCount(kRows);
    for (int r = 0; r < kRows; ++r) grid.setRowCells(r, {lhj::NumberText(r), QStringLiteral("行"), ToText(r) + "行"});
    for (int at : {8999, 4096, 4095, 1}) grid.insertRow(at);
    QCOMPARE(grid.rowCount(), kRows + 4);
    int r = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (row == 1 || row == 4096 || row == 4098 || row == 9002) {
            QCOMPARE(grid.cellText(row, 0), QString());
            continue;
        }
        if (grid.cellText(row, 0) != ToText(r) || grid.cellText(row, 2) != ToText(r) + "行")
            QFAIL(qPrintable(QStringLiteral("row %1 shows %2").arg(row).arg(grid.cellText(row, 0))));
        ++r;
    }
    QCOMPARE(r, kRows);
    grid.setRowCount(4100);
    grid.setRowCount(kRows);
    QCOMPARE(grid.cellText(4099, 2), ToText(4096) + "行");
    for (int row : {4100, 4200, 8191, 8192, kRows - 1}) QCOMPARE(grid.cellText(row, 1), QString());
}

QTEST_MAIN(GridTest)
#include "tst_grid.moc"
