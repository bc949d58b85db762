#pragma once
// ContactEditWindow "电话本管理": adds a contact to the category in "当前分类:" (the current tab's
// at opening), or changes or deletes the contact EditedContactRecordNumber names. "添加" leaves
// the window open with its boxes as typed; "修改" and "删除" close it.
#include "records/Value.h"
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lhj {

class ContactEditWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit ContactEditWindow(QWidget *parent);

    QLabel *标签1;             // "当前分类:"
    QLineEdit *编辑框1;        // 分类
    QLabel *标签2;             // "联系人名:"
    QLineEdit *编辑框2;        // 联系人名
    QLabel *标签3;             // "联系电话:"
    QLineEdit *编辑框3;        // 联系电话
    QLabel *标签4;             // "联系手机:"
    QLineEdit *编辑框4;        // 联系手机
    QLabel *标签5;             // "联系QQ  :"
    QLineEdit *编辑框5;        // 联系QQ
    QLabel *标签6;             // "联系mail:"
    QLineEdit *编辑框6;        // 联系mail
    QLabel *标签7;             // "联系地址:"
    QPlainTextEdit *编辑框7;   // 联系地址, several lines
    QPushButton *按钮1;        // "添加"
    QPushButton *按钮2;        // "修改"
    QPushButton *按钮3;        // "删除"

    void OnContactEditWindowCreated();
    void OnContactEditAddClick();
    void OnContactEditModifyClick();
    void OnContactEditDeleteClick();
    void OnContactEditWindowClosed();

private:
    FieldValues BoxValues() const;   // the seven boxes in stored order
};

// Opens ContactEditWindow modal on EditedContactRecordNumber (0: no contact chosen).
void OpenContactEditWindow();

}   // namespace lhj
