#pragma once
// ContactFindWindow "查找联系人": lists the contacts, over every category, whose name
// contains the keyword (NameFindWindow).
#include "books/NameFindWindow.h"

namespace lhj {

class ContactFindWindow : public NameFindWindow {
    Q_OBJECT
public:
    explicit ContactFindWindow(QWidget *parent);

    void OnContactFindClick();
};

// Opens ContactFindWindow modal.
void OpenContactFindWindow();

}   // namespace lhj
