#include "books/BookmarkFindWindow.h"

#include <QPushButton>

#include "app/ModalWindow.h"
#include "books/BookPages.h"
#include "books/BookRecords.h"

namespace lhj {

BookmarkFindWindow::BookmarkFindWindow(QWidget *parent)
    : NameFindWindow(parent, QStringLiteral("查找网址"), QStringLiteral("网站站名:")) {
    connect(按钮1, &QPushButton::clicked, this, &BookmarkFindWindow::OnBookmarkFindClick);
}

void BookmarkFindWindow::OnBookmarkFindClick() { ListRecordsNamed(BookmarkBook(), BookmarkRecord::Name); }

void OpenBookmarkFindWindow() { RunModalWindow(new BookmarkFindWindow(ModalWindowParent())); }

}   // namespace lhj
