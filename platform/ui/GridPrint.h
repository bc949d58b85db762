#pragma once
// Printing of a grid: every row over as many pages as needed, the header row (row 0) repeated
// at the top of each page, the column widths scaled to the page width.
class QPrinter;

namespace lhj {

class Grid;

void PrintGridTo(const Grid &grid, QPrinter &printer);
// The print preview with the printer choice (QPrintPreviewDialog); used by the Qt desktop.
void PrintGridWithPreview(const Grid &grid);

}   // namespace lhj
