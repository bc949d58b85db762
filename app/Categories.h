#pragma once
// The categories of the record books: records of 分类.edb, shown as tabs of the four book tab
// controls of MainWindow (after each control's fixed first tab) and listed in CategoryWindow.
#include <QString>

#include "app/CoreRecords.h"

namespace lhj {

class TabControl;

// Sets Hooks().AddCategoryTabsAll, which MainWindow's creation runs before the grid set-up.
void InstallCategoryHooks();

// The category tabs of the ledger, notepad, favourites and phone book, in that order.
void AddCategoryTabsAll();
// Appends a tab for every category of `book` (non-empty names, file order); no tab becomes current.
void AddCategoryTabs(TabControl &tabs, const QString &book);
// The tab control of a book on MainWindow; nullptr for "进存销" or when no MainWindow exists.
TabControl *CategoryTabsOfBook(const QString &book);
// The category a book's list shows: the title of the current tab of `tabs`, leading and
// trailing white space removed; empty without tabs (no MainWindow).
QString CurrentTabCategory(const TabControl *tabs);
// Removes the first tab whose title equals `title` exactly (the fixed first tab included).
void RemoveCategoryTab(TabControl &tabs, const QString &title);

}   // namespace lhj
