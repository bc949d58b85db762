/*
 * Turns category records into tabs and finds or removes those tabs again. AddCategoryTabsAll,
 * reached through the hook, walks the category file once per book and passes over books without a
 * tab control.
 */
#include "app/Categories.h"

#include "app/Hooks.h"
#include "app/Pages.h"
#include "app/Program.h"
#include "ui/TabControl.h"

namespace lhj {

void InstallCategoryHooks() { Hooks().AddCategoryTabsAll = AddCategoryTabsAll; }

TabControl *CategoryTabsOfBook(const QString &book) {
    if (book == BookName::Ledger) return PageOf(Page::Ledger).tabs;
    if (book == BookName::Notes) return PageOf(Page::Notes).tabs;
    if (book == BookName::Bookmarks) return PageOf(Page::Bookmarks).tabs;
    if (book == BookName::Contacts) return PageOf(Page::Contacts).tabs;
    return nullptr;
}

void AddCategoryTabsAll() {
    for (const QString &book : {BookName::Ledger, BookName::Notes, BookName::Bookmarks, BookName::Contacts})
        if (TabControl *tabs = CategoryTabsOfBook(book)) AddCategoryTabs(*tabs, book);
}

// Tabs are appended without clearing old ones, so a second call on the same control doubles them.
// The store is left on the category file, past its last record.
void AddCategoryTabs(TabControl &tabs, const QString &book) {
    RecordStore &store = Store();
    store.SelectRecordFile(CategoryRecord::Alias);
    for (store.GoFirstRecord(); !store.IsPastLastRecord(); store.SkipRecords(1)) {
        const QString name = store.ReadField(CategoryRecord::Name).toText();
        if (!name.isEmpty() && store.ReadField(CategoryRecord::Book).toText() == book) tabs.addTab(name);
    }
}

QString CurrentTabCategory(const TabControl *tabs) {
    return tabs ? tabs->tabTitle(tabs->currentIndex()).trimmed() : QString();
}

void RemoveCategoryTab(TabControl &tabs, const QString &title) {
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabTitle(i) == title) {
            // Returning at once keeps the loop off the shifted indexes; of two tabs with the same
            // title only the first goes.
            tabs.removeTab(i);
            return;
        }
    }
}

}   // namespace lhj
