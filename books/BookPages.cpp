/*
 * Defines the three books as tables handed to BookPage, and the free functions that the page hooks
 * call. Most of these only forward to their book. The grid handlers that open an edit window take
 * no arguments to it: they first leave a record number or a mode in shared state, so that
 * assignment has to precede the opening call.
 */
#include "books/BookPages.h"

#include "app/CoreRecords.h"
#include "books/BookRecords.h"
#include "books/BookState.h"
#include "books/BookmarkEditWindow.h"
#include "books/BookmarkFindWindow.h"
#include "books/ContactEditWindow.h"
#include "books/ContactFindWindow.h"
#include "books/NoteEditWindow.h"
#include "books/NoteFindWindow.h"
#include "ui/Desktop.h"
#include "ui/Grid.h"

namespace lhj {

// One instance for the whole program, created on the first call.
BookState &TheBookState() {
    static BookState state;
    return state;
}

// The table is built on the first call, not during static initialisation, when the QString
// constants it copies might not be constructed yet. Its four fields are the most a BookPage can
// list.
const BookPage &ContactBook() {
    static const BookPage book(
        {ContactRecord::Alias,
         Page::Contacts,
         BookName::Contacts,
         ContactRecord::Category,
         {{ContactRecord::Name}, {ContactRecord::Phone}, {ContactRecord::Mobile}, {ContactRecord::QQ}},
         OpenContactEditWindow,
         OpenContactFindWindow});
    return book;
}

const BookPage &NoteBook() {
    // The order of the columns is the grid's, not the stored one: the time comes first although it
    // is the last field of the record. The flag true has it read as a date-time.
    static const BookPage book({NoteRecord::Alias,
                                Page::Notes,
                                BookName::Notes,
                                NoteRecord::Category,
                                {{NoteRecord::Time, true}, {NoteRecord::Title}},
                                OpenNoteEditWindow,
                                OpenNoteFindWindow});
    return book;
}

const BookPage &BookmarkBook() {
    // The address is the second listed field and so grid column 2, the column
    // OnBookmarkGridDoubleClick reads; reordering the list would break that handler.
    static const BookPage book({BookmarkRecord::Alias,
                                Page::Bookmarks,
                                BookName::Bookmarks,
                                BookmarkRecord::Category,
                                {{BookmarkRecord::Name}, {BookmarkRecord::Address}},
                                OpenBookmarkEditWindow,
                                OpenBookmarkFindWindow});
    return book;
}

QString GetCurrentContactCategory() { return ContactBook().currentCategory(); }
void FillContactGrid() { ContactBook().fill(); }
int GetSelectedContactRecord() { return ContactBook().selectedRecord(); }
// The fill reads the title of the current tab itself, so the handler has nothing to pass on.
void OnContactTabChange() { FillContactGrid(); }
void OnContactToolbarClick(int index) { ContactBook().onToolbarClick(index); }

void OnContactGridDoubleClick() {
    // On the header row this stores 0, which names no record.
    EditedContactRecordNumber() = GetSelectedContactRecord();
    OpenContactEditWindow();
}

QString GetCurrentNoteCategory() { return NoteBook().currentCategory(); }
void FillNoteGrid() { NoteBook().fill(); }
int GetSelectedNoteRecord() { return NoteBook().selectedRecord(); }
void OnNoteTabChange() { FillNoteGrid(); }
void OnNoteToolbarClick(int index) { NoteBook().onToolbarClick(index); }

void OnNoteGridDoubleClick() {
    // Only the mode is set here; no record number is stored for the note.
    NoteEditMode() = kNoteModifyMode;
    OpenNoteEditWindow();
}

QString GetCurrentBookmarkCategory() { return BookmarkBook().currentCategory(); }
void FillBookmarkGrid() { BookmarkBook().fill(); }
int GetSelectedBookmarkRecord() { return BookmarkBook().selectedRecord(); }
void OnBookmarkTabChange() { FillBookmarkGrid(); }
void OnBookmarkToolbarClick(int index) { BookmarkBook().onToolbarClick(index); }

void OnBookmarkGridDoubleClick() {
    const Grid *grid = BookmarkBook().grid();
    // The header row's column 2 holds the column title, not an address.
    if (!grid || grid->cursorRow() < 1) return;
    const QString address = grid->cellText(grid->cursorRow(), 2);
    // An empty cell is passed over silently, without the message for a refused address.
    if (!address.isEmpty()) OpenBookmarkAddress(address);
}

void OnBookmarkGridRightClick() {
    EditedBookmarkRecordNumber() = GetSelectedBookmarkRecord();
    // Covers the header row and a missing grid, which both read as 0. The shared number is left at
    // 0, so no earlier choice stays behind when the handler stops.
    if (EditedBookmarkRecordNumber() < 1) {
        EditedBookmarkRecordNumber() = 0;
        TheDesktop().MessageBox(QStringLiteral("请选择要修改的记录"));
        return;
    }
    OpenBookmarkEditWindow();
}

void OpenBookmarkAddress(const QString &address) {
    if (!TheDesktop().OpenAddress(address)) TheDesktop().MessageBox(QStringLiteral("网址格式不正确"));
}

}   // namespace lhj
