#include "books/NoteEditWindow.h"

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
#include "text/Conversions.h"
#include "ui/Controls.h"
#include "ui/DateBox.h"
#include "ui/Desktop.h"

namespace lhj {

NoteEditWindow::NoteEditWindow(QWidget *parent) : DialogFrame(parent, QStringLiteral("记事本记录管理"), 474, 476) {
    标签5 = MakeLabel(this, QStringLiteral("标签5"), QStringLiteral("操作 id:"), 12, 14, 64);
    编辑框4 = MakeEdit(this, QStringLiteral("编辑框4"), 80, 12, 120);
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("所属分类:"), 12, 42, 64);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 80, 40, 200);
    标签6 = MakeLabel(this, QStringLiteral("标签6"), QStringLiteral("时间:"), 12, 70, 64);
    日期框1 = MakeDateBox(this, QStringLiteral("日期框1"), 80, 68, 140);
    日期框1->setValue(CurrentDateTime());
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("文章标题:"), 12, 98, 64);
    编辑框2 = MakeEdit(this, QStringLiteral("编辑框2"), 80, 96, 380);
    标签3 = MakeLabel(this, QStringLiteral("标签3"), QStringLiteral("文章内容:"), 12, 126, 64);
    编辑框3 = MakeTextBox(this, QStringLiteral("编辑框3"), 80, 124, 380, 296);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("新加记录"), 80, 434, 90, 28);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("删除记录"), 225, 434, 90, 28);
    按钮3 = MakeButton(this, QStringLiteral("按钮3"), QStringLiteral("修改记录"), 370, 434, 90, 28);

    connect(按钮1, &QPushButton::clicked, this, &NoteEditWindow::OnNoteEditAddClick);
    connect(按钮2, &QPushButton::clicked, this, &NoteEditWindow::OnNoteEditDeleteClick);
    connect(按钮3, &QPushButton::clicked, this, &NoteEditWindow::OnNoteEditModifyClick);

    OnNoteEditWindowCreated();
}

int NoteEditWindow::TypedNoteNumber() const {
    bool whole = false;
    const int number = 编辑框4->text().trimmed().toInt(&whole);
    return whole ? number : 0;
}

void NoteEditWindow::OnNoteEditWindowCreated() {
    // The current tab's category, whatever the note's own: "修改记录" moves it there.
    编辑框1->setText(GetCurrentNoteCategory());
    if (NoteEditMode() != kNoteModifyMode) return;
    NoteEditMode().clear();
    // The header row gives 0: the window opens as for a new note.
    const int number = GetSelectedNoteRecord();
    if (number < 1 || !NoteBook().goToRecord(number)) return;
    RecordStore &store = Store();
    编辑框4->setText(ToText(number));
    编辑框2->setText(store.ReadField(NoteRecord::Title).toText());
    编辑框3->setPlainText(store.ReadField(NoteRecord::Content).toText());
}

void NoteEditWindow::OnNoteEditAddClick() {
    if (编辑框2->text().isEmpty() || 编辑框3->toPlainText().isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("标题和内容不能为空"));
        return;
    }
    const FieldValues note = {Value(编辑框1->text()), Value(编辑框2->text()), Value(编辑框3->toPlainText()),
                              Value(日期框1->value())};
    if (!NoteBook().addRecord(note, QStringLiteral("记录添加失败,请与程序作者联系"))) return;
    // One row for the new note after whatever the list shows; the list is not refilled.
    NoteBook().appendCurrentRecord();
    FinishNoteEdit();
}

void NoteEditWindow::OnNoteEditModifyClick() {
    if (编辑框4->text().isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("没有指定要修改的记录"));
        return;
    }
    // 时间 stays as stored, whatever the date box shows.
    const FieldValues note = {Value(编辑框1->text()), Value(编辑框2->text()), Value(编辑框3->toPlainText()), Omitted};
    if (!NoteBook().modifyRecord(TypedNoteNumber(), note)) return;
    FinishNoteEdit();
}

void NoteEditWindow::OnNoteEditDeleteClick() {
    if (编辑框4->text().isEmpty()) {
        TheDesktop().MessageBox(QStringLiteral("没有指定要删除的记录"));
        return;
    }
    if (!NoteBook().deleteRecord(TypedNoteNumber())) return;
    FinishNoteEdit();
}

void NoteEditWindow::FinishNoteEdit() {
    ShowNoteWhenSaved(QStringLiteral("操作已成功"));
    accept();
}

void OpenNoteEditWindow() { RunModalWindow(new NoteEditWindow(ModalWindowParent())); }

}   // namespace lhj
