#pragma once
// NoteFindWindow "查找记事本": lists the notes of the current tab's category whose title (or,
// with "文章内容" chosen, whose text) contains the keyword, then closes.
#include <QString>

#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lhj {

class NoteFindWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit NoteFindWindow(QWidget *parent);

    QLabel *标签1;           // "关键字:"
    QLineEdit *编辑框1;      // the keyword
    QRadioButton *单选框1;   // "文章标题": search the titles (chosen at opening)
    QRadioButton *单选框2;   // "文章内容": search the texts
    QLabel *标签2;           // "当前分类:"
    QLineEdit *编辑框2;      // the category searched, for the eye only
    QPushButton *按钮1;      // "查找"

    void OnNoteFindWindowCreated();
    void OnNoteFindClick();
};

// Lists in 记事本表格 the notes of the current tab's category (the tab control's, never the find
// window's box) whose 标题 contains `title` and whose 内容 contains `text`, as typed; an empty
// keyword holds for every note. The grid is cut to its header row first; the cursor is not set.
void FindNotes(const QString &title = QString(), const QString &text = QString());

// Opens NoteFindWindow modal.
void OpenNoteFindWindow();

}   // namespace lhj
