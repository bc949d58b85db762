#include "ledger/LedgerDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "ui/DateBox.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {
constexpr int kSuccessPauseMs = 500;

template <typename W>
W *Place(W *widget, const QString &name, int x, int y, int w, int h) {
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}
}   // namespace

LedgerDialog::LedgerDialog(QWidget *parent, const QString &caption, int width, int height) : QDialog(parent) {
    setWindowTitle(caption);
    setFixedSize(width, height);
    setModal(true);
}

QLabel *LedgerDialog::MakeLabel(const QString &name, const QString &text, int x, int y, int w, int h) {
    return Place(new QLabel(text, this), name, x, y, w, h);
}

QLineEdit *LedgerDialog::MakeEdit(const QString &name, int x, int y, int w, int h) {
    return Place(new QLineEdit(this), name, x, y, w, h);
}

QPushButton *LedgerDialog::MakeButton(const QString &name, const QString &text, int x, int y, int w, int h) {
    auto *button = Place(new QPushButton(text, this), name, x, y, w, h);
    // Push buttons inside a QDialog are auto-default from the start; without this, Enter in an
    // edit box would click one of them.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QComboBox *LedgerDialog::MakeEditableCombo(const QString &name, int x, int y, int w, int h) {
    auto *combo = Place(new QComboBox(this), name, x, y, w, h);
    // Must come first: it creates the inner line edit together with a default completer, and
    // setCompleter has an effect only once that line edit exists.
    combo->setEditable(true);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCurrentIndex(-1);
    return combo;
}

QComboBox *LedgerDialog::MakeList(const QString &name, const QStringList &items, int x, int y, int w, int h) {
    auto *combo = Place(new QComboBox(this), name, x, y, w, h);
    combo->addItems(items);
    return combo;
}

DateBox *LedgerDialog::MakeDateBox(const QString &name, int x, int y, int w, int h) {
    return Place(new DateBox(this), name, x, y, w, h);
}

QLineEdit *LedgerDialog::MakeAmountEdit(const QString &name, int x, int y, int w, int h) {
    // The whole text has to match: -12.5 can be typed, while 1.2.3 and 1e5 cannot. Every part is
    // optional, so an empty box matches as well.
    static const QRegularExpression decimal(QStringLiteral("-?[0-9]*\\.?[0-9]*"));
    QLineEdit *box = MakeEdit(name, x, y, w, h);
    box->setValidator(new QRegularExpressionValidator(decimal, box));
    return box;
}

QPlainTextEdit *LedgerDialog::MakeRemarkBox(const QString &name, int x, int y, int w, int h) {
    auto *box = Place(new QPlainTextEdit(this), name, x, y, w, h);
    box->setTabChangesFocus(true);
    return box;
}

void LedgerDialog::ShowSuccessNote(QLabel *label, const QString &note) {
    // Disabling the control that has the keyboard focus takes the focus away; it comes back
    // after the pause, so that the next entry can be typed straight away.
    const QPointer<QWidget> focused = focusWidget();
    QList<QWidget *> disabled;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Labels stay enabled so that the note is not greyed out. Controls that were already
        // disabled are left off the list, or the loop at the end would enable them. Direct
        // children are enough, because disabling a widget also disables what is inside it.
        if (qobject_cast<QLabel *>(child) || !child->isEnabled()) continue;
        child->setEnabled(false);
        disabled.append(child);
    }
    pausing_ = true;
    label->setText(note);
    // Paints at once; a normal update would wait for the event loop, and the note could miss its
    // own pause.
    label->repaint();
    TheDesktop().Pause(kSuccessPauseMs);
    // The pause holds the user's input back; deliver it now, while the controls are still
    // disabled and the close box is ignored, so that none of it acts on the window.
    QCoreApplication::processEvents();
    label->setText(QString());
    pausing_ = false;
    for (QWidget *child : disabled) child->setEnabled(true);
    // Comes after the enabling loop, since a disabled control cannot take the focus. The QPointer
    // turns null if the control was destroyed in the meantime.
    if (focused && focused->isEnabled()) focused->setFocus();
}

void LedgerDialog::reject() {
    // Esc arrives here. accept() has no such check, so code can still close the window with it.
    if (pausing_) return;
    QDialog::reject();
}

void LedgerDialog::closeEvent(QCloseEvent *event) {
    if (pausing_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Removes the characters without putting a space in their place, so "a\r\nb" becomes "ab".
QString SingleLine(const QString &text) {
    QString line = text;
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    line.remove(QChar(0));
    return line;
}

}   // namespace lhj
