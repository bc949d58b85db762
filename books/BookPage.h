#pragma once
// The page pattern of the three record books (phone book, notepad, favourites): a list of the
// records of the current category tab, column 0 each record's number; a search that lists the
// records a condition accepts; the page toolbar; the record number of the grid cursor's row; and
// the record operations of the edit windows. One BookPage per book, driven by its table of
// differences (BookPages.h holds the three and each book's named members).
#include <QString>
#include <functional>
#include <vector>

#include "app/Pages.h"
#include "records/Value.h"

namespace lhj {

class Grid;

// A listed column after column 0: the field it shows, every cell written as the field reads.
struct BookColumn {
    QString field;
    bool dateTime = false;   // the text of the date-time
};

// What one record book differs in.
struct BookPageTable {
    QString alias;                     // its record file
    Page page;                         // its page of MainWindow (tabs, toolbar, grid)
    QString bookName;                  // 大类 of its categories
    QString categoryField;             // the field a tab's category is compared with
    std::vector<BookColumn> columns;   // columns 1.. of its grid
    void (*openEditWindow)();          // "增加记录": the edit window with no record chosen
    void (*openFindWindow)();          // "查找记录"
};

class BookPage {
public:
    explicit BookPage(BookPageTable table);

    const BookPageTable &table() const { return table_; }
    Grid *grid() const;   // nullptr while no MainWindow is open

    // The title of the current tab, without leading and trailing blanks.
    QString currentCategory() const;
    // Lists the records whose 分类 equals the current category exactly (the stored value is not
    // trimmed), in file order, with the load-progress window (maximum: every record); the cursor
    // goes to column 0 of the last row, the header row when nothing is listed.
    void fill() const;
    // Cuts the grid to its header row and lists every record for which `matches` (reading the
    // current record of the book's file) holds, in file order; no progress window, and the
    // cursor is not set.
    void listMatches(const std::function<bool()> &matches) const;
    // Appends one row for the current record of the book's file (selected by the caller).
    void appendCurrentRecord() const;
    // Column 0 of the grid cursor's row as a number: 0 for the header row or an empty cell.
    int selectedRecord() const;
    // Items 1, 3, 5, 7, 9 of the page toolbar (separators counted): the edit window, the
    // categories of this book, the find window, print, export.
    void onToolbarClick(int index) const;

    // The record operations of the edit windows. Each selects the book's file; when `number`
    // names no record, "记录不存在" shows and nothing changes.
    bool goToRecord(int number) const;
    // Adds the record; when the store refuses it, `refusedText` shows.
    bool addRecord(const FieldValues &values, const QString &refusedText) const;
    // Overwrites the record (Omitted keeps a field) and refills the list; a refused change
    // shows "添加记录出错!".
    bool modifyRecord(int number, const FieldValues &values) const;
    // Deletes the record (the records after it move down one number) and refills the list.
    bool deleteRecord(int number) const;

private:
    BookPageTable table_;
};

}   // namespace lhj
