/*
 * Connects the three record-book pages to the main window by assigning free functions to each
 * page's hooks. It only stores them and fills no grid itself, so a repeated call assigns the same
 * functions again.
 */
#include "books/BookHooks.h"

#include "app/Hooks.h"
#include "books/BookPages.h"

namespace lhj {

void InstallBookHooks() {
    PageHooks &contacts = HooksOf(Page::Contacts);
    contacts.refresh = FillContactGrid;
    contacts.tabChange = OnContactTabChange;
    contacts.lists[0].toolbarClick = OnContactToolbarClick;
    contacts.lists[0].gridDoubleClick = OnContactGridDoubleClick;

    PageHooks &notes = HooksOf(Page::Notes);
    notes.refresh = FillNoteGrid;
    notes.tabChange = OnNoteTabChange;
    notes.lists[0].toolbarClick = OnNoteToolbarClick;
    notes.lists[0].gridDoubleClick = OnNoteGridDoubleClick;

    PageHooks &bookmarks = HooksOf(Page::Bookmarks);
    bookmarks.refresh = FillBookmarkGrid;
    bookmarks.tabChange = OnBookmarkTabChange;
    bookmarks.lists[0].toolbarClick = OnBookmarkToolbarClick;
    bookmarks.lists[0].gridDoubleClick = OnBookmarkGridDoubleClick;
    // Only this page takes a right click: its double click opens the address, which leaves the
    // right click for editing.
    bookmarks.lists[0].gridRightClick = OnBookmarkGridRightClick;
}

}   // namespace lhj
