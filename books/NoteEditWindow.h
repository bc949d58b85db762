#pragma once
// NoteEditWindow "记事本记录管理". Opened by the toolbar it adds a note; opened by the grid's
// double-click (NoteEditMode "修改") it shows the number, title and text of the row's note.
// "修改记录" and "删除记录" act on the note whose number "操作 id:" holds, whatever its category.
// A successful add, change or delete closes the window.
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lhj {

class DateBox;

class NoteEditWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit NoteEditWindow(QWidget *parent);

    QLabel *标签5;             // "操作 id:"
    QLineEdit *编辑框4;        // the number of the note to change or delete; empty to add
    QLabel *标签1;             // "所属分类:"
    QLineEdit *编辑框1;        // 分类
    QLabel *标签6;             // "时间:"
    DateBox *日期框1;          // 时间 of a new note, today at opening
    QLabel *标签2;             // "文章标题:"
    QLineEdit *编辑框2;        // 标题
    QLabel *标签3;             // "文章内容:"
    QPlainTextEdit *编辑框3;   // 内容, several lines
    QPushButton *按钮1;        // "新加记录"
    QPushButton *按钮2;        // "删除记录"
    QPushButton *按钮3;        // "修改记录"

    void OnNoteEditWindowCreated();
    void OnNoteEditAddClick();
    void OnNoteEditModifyClick();
    void OnNoteEditDeleteClick();
    void FinishNoteEdit();

private:
    // The number in "操作 id:" when it is a whole number, else 0 (which names no note).
    int TypedNoteNumber() const;
};

// Opens NoteEditWindow modal, in change mode when NoteEditMode is "修改".
void OpenNoteEditWindow();

}   // namespace lhj
