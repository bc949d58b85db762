#include "books/ContactEditWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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

ContactEditWindow::ContactEditWindow(QWidget *parent) : DialogFrame(parent, QStringLiteral("电话本管理"), 293, 316) {
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("当前分类:"), 12, 14, 64);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 80, 12, 200);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("联系人名:"), 12, 42, 64);
    编辑框2 = MakeEdit(this, QStringLiteral("编辑框2"), 80, 40, 200);
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("联系电话:"), 12, 70, 64);
    编辑框3 = MakeEdit(this, QStringLiteral("编辑框3"), 80, 68, 200);
    标签4 = MakeLabel(this, QStringLiteral("标签4"), QStringLiteral("联系手机:"), 12, 98, 64);
    编辑框4 = MakeEdit(this, QStringLiteral("编辑框4"), 80, 96, 200);
    标签5 = MakeLabel(this, QStringLiteral("标签5"), QStringLiteral("联系QQ  :"), 12, 126, 64);
    编辑框5 = MakeEdit(this, QStringLiteral("编辑框5"), 80, 124, 200);
    标签6 = MakeLabel(this, QStringLiteral("标签6"), QStringLiteral("联系mail:"), 12, 154, 64);
    编辑框6 = MakeEdit(this, QStringLiteral("编辑框6"), 80, 152, 200);
    标签7 = MakeLabel(this, QStringLiteral("标签7"), QStringLiteral("联系地址:"), 12, 182, 64);
    编辑框7 = MakeTextBox(this, QStringLiteral("编辑框7"), 80, 180, 200, 84);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("添加"), 80, 276, 60, 28);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("修改"), 150, 276, 60, 28);
    按钮3 = MakeButton(this, QStringLiteral("按钮3"), QStringLiteral("删除"), 220, 276, 60, 28);

    connect(按钮1, &QPushButton::clicked, this, &ContactEditWindow::OnContactEditAddClick);
    connect(按钮2, &QPushButton::clicked, this, &ContactEditWindow::OnContactEditModifyClick);
    connect(按钮3, &QPushButton::clicked, this, &ContactEditWindow::OnContactEditDeleteClick);
    connect(this, &QDialog::finished, this, &ContactEditWindow::OnContactEditWindowClosed);

    OnContactEditWindowCreated();
}

FieldValues ContactEditWindow::BoxValues() const {
    return {Value(编辑框1->text()), Value(编辑框2->text()), Value(编辑框3->text()),       Value(编辑框4->text()),
            Value(编辑框5->text()), Value(编辑框6->text()), Value(编辑框7->toPlainText())};
}

void ContactEditWindow::OnContactEditWindowCreated() {
    // The current tab's category, whatever the contact's own: "修改" moves it there.
    编辑框1->setText(GetCurrentContactCategory());
    const int number = EditedContactRecordNumber();
    if (number < 1 || !ContactBook().goToRecord(number)) return;
    RecordStore &store = Store();
    编辑框2->setText(store.ReadField(ContactRecord::Name).toText());
    编辑框3->setText(store.ReadField(ContactRecord::Phone).toText());
    编辑框4->setText(store.ReadField(ContactRecord::Mobile).toText());
    编辑框5->setText(store.ReadField(ContactRecord::QQ).toText());
    编辑框6->setText(store.ReadField(ContactRecord::Mail).toText());
    编辑框7->setPlainText(store.ReadField(ContactRecord::Address).toText());
}

void ContactEditWindow::OnContactEditAddClick() {
    if (编辑框2->text().isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("人名不能为空"));
        return;
    }
    if (!ContactBook().addRecord(BoxValues(), QStringLiteral("添加记录出错!"))) return;
    FillContactGrid();
    ShowNoteWhenSaved(QStringLiteral("添加记录成功"));
}

void ContactEditWindow::OnContactEditModifyClick() {
    if (!ContactBook().modifyRecord(EditedContactRecordNumber(), BoxValues())) return;
    ShowNoteWhenSaved(QStringLiteral("修改成功"));
    accept();
}

void ContactEditWindow::OnContactEditDeleteClick() {
    if (!ContactBook().deleteRecord(EditedContactRecordNumber())) return;
    ShowNoteWhenSaved(QStringLiteral("删除记录成功"));
    accept();
}

void ContactEditWindow::OnContactEditWindowClosed() { EditedContactRecordNumber() = 0; }

void OpenContactEditWindow() { RunModalWindow(new ContactEditWindow(ModalWindowParent())); }

}   // namespace lhj
