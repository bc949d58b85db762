"""Reads an .xls file with xlrd and prints what a spreadsheet user would see, as JSON.

Usage: read_xls.py FILE [--values-only]
Output: {"sheets": [names], "nrows", "ncols", "values": [[...]], "types": [[...]],
         and unless --values-only: "fills": [[r, g, b] or null per cell row by row],
         "fonts": [[name, height, bold, [r, g, b] or null] per cell], "widths": [per column]}
"""
import json
import sys

import xlrd


def main():
    path = sys.argv[1]
    values_only = "--values-only" in sys.argv[2:]
    book = xlrd.open_workbook(path, formatting_info=not values_only)
    sheet = book.sheet_by_index(0)
    out = {
        "sheets": book.sheet_names(),
        "nrows": sheet.nrows,
        "ncols": sheet.ncols,
        "values": [[sheet.cell_value(r, c) for c in range(sheet.ncols)] for r in range(sheet.nrows)],
        "types": [[sheet.cell_type(r, c) for c in range(sheet.ncols)] for r in range(sheet.nrows)],
    }
    if not values_only:
        def colour(index):
            rgb = book.colour_map.get(index)
            return list(rgb) if rgb is not None else None

        fills, fonts = [], []
        for r in range(sheet.nrows):
            row_fills, row_fonts = [], []
            for c in range(sheet.ncols):
                xf = book.xf_list[sheet.cell_xf_index(r, c)]
                bg = xf.background
                row_fills.append(colour(bg.pattern_colour_index) if bg.fill_pattern == 1 else None)
                font = book.font_list[xf.font_index]
                row_fonts.append([font.name, font.height, bool(font.bold), colour(font.colour_index)])
            fills.append(row_fills)
            fonts.append(row_fonts)
        out["fills"] = fills
        out["fonts"] = fonts
        out["widths"] = [sheet.computed_column_width(c) for c in range(sheet.ncols)]
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
