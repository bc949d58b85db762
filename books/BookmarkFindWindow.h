#pragma once
// BookmarkFindWindow "查找网址": lists the favourites, over every category, whose site name
// contains the keyword (NameFindWindow).
#include "books/NameFindWindow.h"

namespace lhj {

class BookmarkFindWindow : public NameFindWindow {
    Q_OBJECT
public:
    explicit BookmarkFindWindow(QWidget *parent);

    void OnBookmarkFindClick();
};

// Opens BookmarkFindWindow modal.
void OpenBookmarkFindWindow();

}   // namespace lhj
