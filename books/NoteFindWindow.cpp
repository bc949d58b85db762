#include "books/NoteFindWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/ModalWindow.h"
#include "app/Program.h"
#include "books/BookPages.h"
#include "books/BookRecords.h"
#include "ui/Controls.h"

namespace lhj {

NoteFindWindow::NoteFindWindow(QWidget *parent) : DialogFrame(parent, QStringLiteral("查找记事本"), 458, 106) {
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("关键字:"), 16, 16, 64);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 84, 14, 250);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("查找"), 352, 11, 90, 28);
    单选框1 = MakeRadioButton(this, QStringLiteral("单选框1"), QStringLiteral("文章标题"), 84, 42);
    单选框2 = MakeRadioButton(this, QStringLiteral("单选框2"), QStringLiteral("文章内容"), 184, 42);
    单选框1->setChecked(true);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), QStringLiteral("当前分类:"), 16, 72, 64);
    编辑框2 = MakeEdit(this, QStringLiteral("编辑框2"), 84, 70, 250);

    connect(按钮1, &QPushButton::clicked, this, &NoteFindWindow::OnNoteFindClick);

    OnNoteFindWindowCreated();
}

void NoteFindWindow::OnNoteFindWindowCreated() { 编辑框2->setText(GetCurrentNoteCategory()); }

void NoteFindWindow::OnNoteFindClick() {
    if (单选框1->isChecked())
        FindNotes(编辑框1->text());
    else
        FindNotes(QString(), 编辑框1->text());
    accept();
}

void FindNotes(const QString &title, const QString &text) {
    const QString category = GetCurrentNoteCategory();
    const RecordStore &store = Store();
    NoteBook().listMatches([&] {
        return store.ReadField(NoteRecord::Category).text() == category &&
               (title.isEmpty() || store.ReadField(NoteRecord::Title).toText().contains(title)) &&
               (text.isEmpty() || store.ReadField(NoteRecord::Content).toText().contains(text));
    });
}

void OpenNoteFindWindow() { RunModalWindow(new NoteFindWindow(ModalWindowParent())); }

}   // namespace lhj
