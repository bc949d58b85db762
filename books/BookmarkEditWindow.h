#pragma once
// BookmarkEditWindow "网址收藏管理": adds a favourite to the category in "网址分类:" (the current
// tab's at opening), or changes or deletes the favourite EditedBookmarkRecordNumber names;
// "访问" opens the address box's text. "添加" and "访问" leave the window open; "修改" and
// "删除" close it.
#include "records/Value.h"
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class BookmarkEditWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit BookmarkEditWindow(QWidget *parent);

    QLabel *标签1;        // "网址分类:"
    QLineEdit *编辑框1;   // 分类
    QLabel *标签2;        // "网站名称:"
    QLineEdit *编辑框2;   // 网名
    QLabel *标签3;        // "网站网址:"
    QLineEdit *编辑框3;   // 网址, "http://" at opening
    QPushButton *按钮1;   // "添加"
    QPushButton *按钮2;   // "修改"
    QPushButton *按钮4;   // "删除"
    QPushButton *按钮3;   // "访问"

    void OnBookmarkEditWindowCreated();
    void OnBookmarkEditAddClick();
    void OnBookmarkEditModifyClick();
    void OnBookmarkEditDeleteClick();
    void OnBookmarkEditVisitClick();
    void OnBookmarkEditWindowClosed();

private:
    FieldValues BoxValues() const;   // the three boxes in stored order
};

// Opens BookmarkEditWindow modal on EditedBookmarkRecordNumber (0: no favourite chosen).
void OpenBookmarkEditWindow();

}   // namespace lhj
