#pragma once
// The categories of the record books: records of 分类.edb, shown as tabs of the four book tab
// controls of MainWindow (after each control's fixed first tab) and listed in CategoryWindow.
#include <QString>

namespace lhj {

class TabControl;

// One category of one record book, record file 分类 (alias "分类"); fields in stored order.
struct CategoryRecord {
    static inline const QString Alias = QStringLiteral("分类");
    static inline const QString Name = QStringLiteral("分类名称");   // exact, never trimmed
    static inline const QString Book = QStringLiteral("大类");       // a BookName
    enum Index { NameIndex, BookIndex, FieldCount };
};

// The values of 大类 that name a record book.
struct BookName {
    static inline const QString Ledger = QStringLiteral("账务");
    static inline const QString Notes = QStringLiteral("记事本");
    static inline const QString Bookmarks = QStringLiteral("网址");
    static inline const QString Contacts = QStringLiteral("电话本");
    static inline const QString Stock = QStringLiteral("进存销");
};

// Sets Hooks().AddCategoryTabsAll, which MainWindow's creation runs before the grid set-up.
void InstallCategoryHooks();

// The category tabs of the ledger, notepad, favourites and phone book, in that order.
void AddCategoryTabsAll();
// Appends a tab for every category of `book` (non-empty names, file order); no tab becomes current.
void AddCategoryTabs(TabControl &tabs, const QString &book);
// The tab control of a book on MainWindow; nullptr for "进存销" or when no MainWindow exists.
TabControl *CategoryTabsOfBook(const QString &book);
// Removes the first tab whose title equals `title` exactly (the fixed first tab included).
void RemoveCategoryTab(TabControl &tabs, const QString &title);

}   // namespace lhj
