#pragma once
// The find window of the phone book and of the favourites: a keyword box and "查找". The search
// lists, over every category, the records whose name contains the keyword as typed (case and
// blanks count; an empty keyword lists every record), then the window closes.
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class BookPage;

class NameFindWindow : public DialogFrame {
    Q_OBJECT
public:
    NameFindWindow(QWidget *parent, const QString &caption, const QString &label);

    QLabel *标签1;        // the label of the keyword
    QLineEdit *编辑框1;   // the keyword, empty at opening
    QPushButton *按钮1;   // "查找"

protected:
    // Lists in the book's grid every record whose `field` contains the keyword; closes the window.
    void ListRecordsNamed(const BookPage &book, const QString &field);
};

}   // namespace lhj
