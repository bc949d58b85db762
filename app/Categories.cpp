#include "app/Categories.h"

#include "app/Hooks.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "ui/TabControl.h"

namespace lhj {

void InstallCategoryHooks() { Hooks().AddCategoryTabsAll = AddCategoryTabsAll; }

TabControl *CategoryTabsOfBook(const QString &book) {
    MainWindow *window = TheMainWindow();
    if (!window) return nullptr;
    if (book == BookName::Ledger) return window->账务选择夹;
    if (book == BookName::Notes) return window->记事本选择夹;
    if (book == BookName::Bookmarks) return window->网址选择夹;
    if (book == BookName::Contacts) return window->电话本选择夹;
    return nullptr;
}

void AddCategoryTabsAll() {
    for (const QString &book : {BookName::Ledger, BookName::Notes, BookName::Bookmarks, BookName::Contacts})
        if (TabControl *tabs = CategoryTabsOfBook(book)) AddCategoryTabs(*tabs, book);
}

void AddCategoryTabs(TabControl &tabs, const QString &book) {
    RecordStore &store = Store();
    store.SelectRecordFile(CategoryRecord::Alias);
    for (store.GoFirstRecord(); !store.IsPastLastRecord(); store.SkipRecords(1)) {
        const QString name = store.ReadField(CategoryRecord::Name).toText();
        if (!name.isEmpty() && store.ReadField(CategoryRecord::Book).toText() == book) tabs.addTab(name);
    }
}

void RemoveCategoryTab(TabControl &tabs, const QString &title) {
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabTitle(i) == title) {
            tabs.removeTab(i);
            return;
        }
    }
}

}   // namespace lhj
