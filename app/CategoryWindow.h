#pragma once
// CategoryWindow: lists, adds and deletes the categories of CurrentBookName, keeping the book's
// tabs on MainWindow in step.
#include "ui/DialogFrame.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class ReportList;

class CategoryWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit CategoryWindow(QWidget *parent = nullptr);

    QLabel *标签2;
    QLineEdit *编辑框2;        // the book (CurrentBookName), disabled
    ReportList *超级列表框1;   // "id" and "分类名称"
    QLabel *标签1;
    QLineEdit *编辑框1;   // the name to add
    QPushButton *按钮1;   // "添加"
    QPushButton *按钮3;   // "删除"

    void OnCategoryWindowCreated();
    void FillCategoryList(const QString &book);
    void OnCategoryListSelect();
    void OnCategoryAddClick();
    void OnCategoryDeleteClick();
    void RefreshAfterCategoryChange();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Opens CategoryWindow modal over the active window, on CurrentBookName as it stands; returns
// when the window has closed.
void OpenCategoryWindow();

}   // namespace lhj
