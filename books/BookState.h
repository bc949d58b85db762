#pragma once
// What the three record books keep for the whole run: which record an edit window works on.
#include <QString>

namespace lhj {

struct BookState {
    // The contact of the row double-clicked on the phone-book page; 0 when none is chosen (the
    // toolbar's "增加记录") and again once ContactEditWindow has closed.
    int editedContactRecordNumber = 0;
    // "修改" from the notepad grid's double-click until NoteEditWindow has loaded the row's
    // note; empty otherwise (the window opens to add a note).
    QString noteEditMode;
    // The favourite of the row right-clicked on the favourites page; 0 otherwise.
    int editedBookmarkRecordNumber = 0;
};
BookState &TheBookState();

inline int &EditedContactRecordNumber() { return TheBookState().editedContactRecordNumber; }
inline QString &NoteEditMode() { return TheBookState().noteEditMode; }
inline int &EditedBookmarkRecordNumber() { return TheBookState().editedBookmarkRecordNumber; }

// The value of NoteEditMode that opens NoteEditWindow on the grid's row.
inline const QString kNoteModifyMode = QStringLiteral("修改");

}   // namespace lhj
