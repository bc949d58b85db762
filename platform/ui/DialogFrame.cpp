#include "ui/DialogFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include "ui/Desktop.h"

namespace lhj {

namespace {
constexpr int kSuccessPauseMs = 500;
}   // namespace

DialogFrame::DialogFrame(QWidget *parent, const QString &caption, int width, int height) : QDialog(parent) {
    setWindowTitle(caption);
    setFixedSize(width, height);
    setModal(true);
}

void DialogFrame::ShowSuccessNote(QLabel *label, const QString &note) {
    // Disabling the control that has the keyboard focus takes the focus away; it comes back
    // after the pause, so that the next entry can be typed straight away.
    const QPointer<QWidget> focused = focusWidget();
    QList<QWidget *> disabled;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel *>(child) || !child->isEnabled()) continue;
        child->setEnabled(false);
        disabled.append(child);
    }
    pausing_ = true;
    label->setText(note);
    label->repaint();
    TheDesktop().Pause(kSuccessPauseMs);
    // The pause holds the user's input back; deliver it now, while the controls are still
    // disabled and the close box is ignored, so that none of it acts on the window.
    QCoreApplication::processEvents();
    label->setText(QString());
    pausing_ = false;
    for (QWidget *child : disabled) child->setEnabled(true);
    if (focused && focused->isEnabled()) focused->setFocus();
}

void DialogFrame::reject() {
    if (pausing_) return;
    QDialog::reject();
}

void DialogFrame::closeEvent(QCloseEvent *event) {
    if (pausing_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}   // namespace lhj
