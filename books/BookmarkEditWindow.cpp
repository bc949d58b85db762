#include "books/BookmarkEditWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/CommitOnIdle.h"
#include "app/ModalWindow.h"
#include "app/Program.h"
#include "books/BookPages.h"
#include "books/BookRecords.h"
#include "books/BookState.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"

namespace lhj {

BookmarkEditWindow::BookmarkEditWindow(QWidget *parent)
    : DialogFrame(parent, QStringLiteral("网址收藏管理"), 333, 159) {
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("网址分类:"), 12, 16, 64);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 80, 14, 240);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("网站名称:"), 12, 46, 64);
    编辑框2 = MakeEdit(this, QStringLiteral("编辑框2"), 80, 44, 240);
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("网站网址:"), 12, 76, 64);
    编辑框3 = MakeEdit(this, QStringLiteral("编辑框3"), 80, 74, 240);
    编辑框3->setText(QStringLiteral("http://"));
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("添加"), 80, 114, 54, 28);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("修改"), 142, 114, 54, 28);
    按钮4 = MakeButton(this, QStringLiteral("按钮4"), QStringLiteral("删除"), 204, 114, 54, 28);
    按钮3 = MakeButton(this, QStringLiteral("按钮3"), QStringLiteral("访问"), 266, 114, 54, 28);

    connect(按钮1, &QPushButton::clicked, this, &BookmarkEditWindow::OnBookmarkEditAddClick);
    connect(按钮2, &QPushButton::clicked, this, &BookmarkEditWindow::OnBookmarkEditModifyClick);
    connect(按钮4, &QPushButton::clicked, this, &BookmarkEditWindow::OnBookmarkEditDeleteClick);
    connect(按钮3, &QPushButton::clicked, this, &BookmarkEditWindow::OnBookmarkEditVisitClick);
    connect(this, &QDialog::finished, this, &BookmarkEditWindow::OnBookmarkEditWindowClosed);

    OnBookmarkEditWindowCreated();
}

FieldValues BookmarkEditWindow::BoxValues() const {
    return {Value(编辑框1->text()), Value(编辑框2->text()), Value(编辑框3->text())};
}

void BookmarkEditWindow::OnBookmarkEditWindowCreated() {
    // The current tab's category, whatever the favourite's own: "修改" moves it there.
    编辑框1->setText(GetCurrentBookmarkCategory());
    const int number = EditedBookmarkRecordNumber();
    if (number < 1 || !BookmarkBook().goToRecord(number)) return;
    RecordStore &store = Store();
    编辑框2->setText(store.ReadField(BookmarkRecord::Name).toText());
    编辑框3->setText(store.ReadField(BookmarkRecord::Address).toText());
}

void BookmarkEditWindow::OnBookmarkEditAddClick() {
    if (编辑框3->text().isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("网址必须输入"));
        return;
    }
    if (!BookmarkBook().addRecord(BoxValues(), QStringLiteral("记录添加出错,请怀程序作者联系"))) return;
    FillBookmarkGrid();
    ShowNoteWhenSaved(QStringLiteral("操作已成功"));
}

void BookmarkEditWindow::OnBookmarkEditModifyClick() {
    if (!BookmarkBook().modifyRecord(EditedBookmarkRecordNumber(), BoxValues())) return;
    ShowNoteWhenSaved(QStringLiteral("修改成功"));
    accept();
}

void BookmarkEditWindow::OnBookmarkEditDeleteClick() {
    if (!BookmarkBook().deleteRecord(EditedBookmarkRecordNumber())) return;
    ShowNoteWhenSaved(QStringLiteral("删除成功"));
    accept();
}

void BookmarkEditWindow::OnBookmarkEditVisitClick() { OpenBookmarkAddress(编辑框3->text()); }

void BookmarkEditWindow::OnBookmarkEditWindowClosed() { EditedBookmarkRecordNumber() = 0; }

void OpenBookmarkEditWindow() { RunModalWindow(new BookmarkEditWindow(ModalWindowParent())); }

}   // namespace lhj
