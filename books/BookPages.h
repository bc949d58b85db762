#pragma once
// The three record-book pages, each a BookPage with its own table, and their members under the
// names the pages give them: the category getter, the list fill, the selected-record getter and
// the handlers of the tab control, the toolbar and the grid.
#include <QString>

#include "books/BookPage.h"

namespace lhj {

const BookPage &ContactBook();    // 电话本: page " 电话本 ", 电话本选择夹, 工具条4, 电话本表格
const BookPage &NoteBook();       // 记事本: page " 记事本 ", 记事本选择夹, 工具条3, 记事本表格
const BookPage &BookmarkBook();   // 网址: page " 网址收藏 ", 网址选择夹, 工具条2, 网址表格

// Phone book: columns number, 联系人名, 联系电话, 联系手机, 联系QQ (mail and address are never listed).
QString GetCurrentContactCategory();
void FillContactGrid();
int GetSelectedContactRecord();
void OnContactTabChange();
void OnContactToolbarClick(int index);
// ContactEditWindow on the contact of the cursor's row.
void OnContactGridDoubleClick();

// Notepad: columns number, 时间 as text, 标题.
QString GetCurrentNoteCategory();
void FillNoteGrid();
int GetSelectedNoteRecord();
void OnNoteTabChange();
void OnNoteToolbarClick(int index);
// NoteEditWindow on the note of the cursor's row.
void OnNoteGridDoubleClick();

// Favourites: columns number, 网名, 网址.
QString GetCurrentBookmarkCategory();
void FillBookmarkGrid();
int GetSelectedBookmarkRecord();
void OnBookmarkTabChange();
void OnBookmarkToolbarClick(int index);
// Opens the address of the cursor's row (column 2) when it is not empty; nothing on the header
// row; "网址格式不正确" when it may not be opened.
void OnBookmarkGridDoubleClick();
// BookmarkEditWindow on the favourite of the cursor's row; "请选择要修改的记录" on the header row.
void OnBookmarkGridRightClick();

// Opens a favourite's address through the desktop; "网址格式不正确" when it refuses the address.
void OpenBookmarkAddress(const QString &address);

}   // namespace lhj
