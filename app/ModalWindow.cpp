/*
 * Picks the parent for modal dialogs and runs heap-allocated ones until they close.
 */
#include "app/ModalWindow.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include "app/MainWindow.h"

namespace lhj {

// Null when neither window is open.
QWidget *ModalWindowParent() {
    if (QWidget *modal = QApplication::activeModalWidget()) return modal;
    return TheMainWindow();
}

void RunModalWindow(QDialog *created) {
    // Becomes null if a handler deletes the dialog during exec(), which prevents a second delete.
    QPointer<QDialog> window = created;
    window->exec();
    if (window) window->deleteLater();
}

}   // namespace lhj
