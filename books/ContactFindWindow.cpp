#include "books/ContactFindWindow.h"

#include <QPushButton>

#include "app/ModalWindow.h"
#include "books/BookPages.h"
#include "books/BookRecords.h"

namespace lhj {

ContactFindWindow::ContactFindWindow(QWidget *parent)
    : NameFindWindow(parent, QStringLiteral("查找联系人"), QStringLiteral("联系人名:")) {
    connect(按钮1, &QPushButton::clicked, this, &ContactFindWindow::OnContactFindClick);
}

void ContactFindWindow::OnContactFindClick() { ListRecordsNamed(ContactBook(), ContactRecord::Name); }

void OpenContactFindWindow() { RunModalWindow(new ContactFindWindow(ModalWindowParent())); }

}   // namespace lhj
