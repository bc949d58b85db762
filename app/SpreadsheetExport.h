#pragma once
// Export of a list's grid to "EXCEL.xls" in a folder the user picks: every cell as text, each
// row filled with the colour of its cell in column 1, Garamond 11, columns fitted to content.
// The file is written to a temporary file and renamed into place only when complete.
#include <QString>

class QWidget;

namespace lhj {

class Grid;

// Asks for the folder ("请选择存放路径") and exports the grid there. `window` is the window the
// grid lies on; the export needs nothing of it.
void ExportGridToSpreadsheet(QWidget *window, const Grid &grid);

// Writes the grid to `fileName` and tells the user whether that succeeded. A grid of more rows
// than a sheet holds is refused before anything is written.
void WriteGridToWorkbook(const Grid &grid, const QString &fileName);

// The A1-style letters of a 1-based column number: 1 "A", 26 "Z", 27 "AA", 703 "AAA".
QString GetColumnLetters(int column);

}   // namespace lhj
