#include "books/NameFindWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Program.h"
#include "books/BookPage.h"
#include "ui/Controls.h"

namespace lhj {

NameFindWindow::NameFindWindow(QWidget *parent, const QString &caption, const QString &label)
    : DialogFrame(parent, caption, 438, 74) {
    标签1 = MakeLabel(this, QStringLiteral("标签1"), label, 16, 26, 64);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 84, 24, 240);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("查找"), 338, 21, 84, 28);
}

void NameFindWindow::ListRecordsNamed(const BookPage &book, const QString &field) {
    const QString keyword = 编辑框1->text();
    const RecordStore &store = Store();
    book.listMatches([&] { return store.ReadField(field).toText().contains(keyword); });
    accept();
}

}   // namespace lhj
