/*
 * Drives real windows from inside their own nested event loops. A ModalWatch polls on a timer,
 * which keeps firing while exec() blocks the test, and runs its action on the first matching modal
 * window. On timeout it records the failure and closes the modal windows so that the blocked calls
 * can return. The input helpers send events straight to a widget, and failures are reported at the
 * caller's source location, carried through to Fail().
 */
#include "support/Modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "text/Conversions.h"
#include "ui/Grid.h"

namespace lhj::test {

namespace {

constexpr int kPollMs = 20;

// qFail records the failure and returns, so callers must still leave by themselves.
void Fail(const QString &message, const std::source_location &where) {
    QTest::qFail(message.toUtf8().constData(), where.file_name(), int(where.line()));
}

// Ends every open modal window, innermost first, so that the nested loops return.
void CloseModalWindows() {
    // The bound keeps a window that stays modal, or keeps reopening, from looping forever.
    for (int guard = 0; guard < 20; ++guard) {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal) return;
        // done() ends a dialog's exec() without going through closeEvent. It may also delete the
        // dialog, hence the QPointer checks after it.
        if (auto *dialog = qobject_cast<QDialog *>(modal.data())) dialog->done(QDialog::Rejected);
        if (modal) modal->close();
        // A closeEvent can refuse close(); hiding the window still takes it away.
        if (modal && modal->isVisible()) modal->hide();
    }
}

}   // namespace

ModalWatch::ModalWatch(std::function<bool(QWidget *)> matches, std::function<void(QWidget *)> act, QString what,
                       int timeoutMs, std::source_location where)
    : matches_(std::move(matches)), act_(std::move(act)), what_(std::move(what)), timeoutMs_(timeoutMs), where_(where),
      timer_(new QTimer), started_(QDateTime::currentMSecsSinceEpoch()) {
    timer_->setInterval(kPollMs);
    // With the timer as context object, the connection goes when the destructor deletes it, so no
    // poll reaches a dead watch.
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { poll(); });
    timer_->start();
}

ModalWatch::~ModalWatch() {
    delete timer_;
    // A timeout has already been reported by poll(), so it isn't reported twice.
    if (!done_ && !timedOut_) Fail(QStringLiteral("whenModal: no modal %1 appeared").arg(what_), where_);
}

void ModalWatch::poll() {
    if (done_ || timedOut_) return;
    QWidget *found = nullptr;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && matches_(modal)) found = modal;
    if (!found) {
        // activeModalWidget() gives only the innermost modal window; this also finds a match lying
        // beneath another one.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->isModal() && matches_(w)) {
                found = w;
                break;
            }
        }
    }
    if (found) {
        // Stopped and marked done before acting, because the action may run an event loop of its
        // own, in which a further tick would act again.
        timer_->stop();
        done_ = true;
        act_(found);
        return;
    }
    if (QDateTime::currentMSecsSinceEpoch() - started_ >= timeoutMs_) {
        timer_->stop();
        timedOut_ = true;
        const QString open = modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("none");
        Fail(QStringLiteral("whenModal: no modal %1 within %2 ms (open modal window: %3)")
                 .arg(what_, ToText(timeoutMs_), open),
             where_);
        // Comes last, since the message names the window that was open. With the default 5000 ms
        // this is reached after roughly 250 polls.
        CloseModalWindows();
    }
}

bool ModalWatch::wait() {
    while (!done_ && !timedOut_) QTest::qWait(kPollMs);
    return done_;
}

void typeText(QWidget *widget, const QString &text) {
    if (!widget) return;
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->lineEdit()) widget = combo->lineEdit();
    // A key press can destroy the widget, for example when Return closes its window; the pointer
    // then turns null and typing stops.
    QPointer<QWidget> target = widget;
    for (qsizetype i = 0; i < text.size() && target; ++i) {
        QString piece(text.at(i));
        // Both halves of a surrogate pair go into one event, as half a character isn't valid text.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) piece.append(text.at(++i));
        int key = Qt::Key_unknown;
        const char16_t c = piece.at(0).unicode();
        // In "\r\n" the first character is skipped, so the pair gives one Return.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;
        if (c == u'\n' || c == u'\r') {
            key = Qt::Key_Return;
            piece = QStringLiteral("\r");
        } else if (c == u'\t') {
            key = Qt::Key_Tab;
        } else if (c >= 0x20 && c < 0x7F) {
            // Qt's key codes for printable ASCII equal the upper-case character: 'a' (0x61)
            // becomes 0x41, Qt::Key_A. Other characters keep Key_unknown and are carried by the
            // event's text alone.
            key = QChar(c).toUpper().unicode();
        }
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, piece);
        QApplication::sendEvent(target, &press);
        if (!target) break;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, piece);
        QApplication::sendEvent(target, &release);
    }
}

QWidget *findNamedChild(const QObject *parent, const QString &name, const char *typeName,
                        const std::function<bool(QObject *)> &matches, std::source_location where) {
    if (!parent) {
        Fail(QStringLiteral("childNamed: no parent to look for %1 in").arg(name), where);
        return nullptr;
    }
    const QList<QObject *> named = parent->findChildren<QObject *>(name);
    for (QObject *object : named) {
        // Names needn't be unique, so the search passes over objects of another type.
        if (matches(object) && object->isWidgetType()) return static_cast<QWidget *>(object);
    }
    Fail(QStringLiteral("childNamed: %1 has no %2 named \"%3\"%4")
             .arg(QString::fromLatin1(parent->metaObject()->className()), QString::fromLatin1(typeName), name,
                  named.isEmpty() ? QString() : QStringLiteral(" (one of another type exists)")),
         where);
    return nullptr;
}

namespace {

// The widget that shows the cell and the cell's centre in it.
QPair<QWidget *, QPoint> GridCellPlace(Grid *grid, int row, int column) {
    QTableView *view = grid->view();
    if (row == 0) {
        QHeaderView *header = view->horizontalHeader();
        // Middle of the section: one starting at 100 and 80 wide gives 140.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        return {header->viewport(), QPoint(x, header->height() / 2)};
    }
    // Grid row 0 is the header, so grid row 3 is model row 2.
    const QModelIndex index = view->model()->index(row - 1, column);
    // Must precede visualRect(), whose result depends on the scroll position.
    view->scrollTo(index);
    return {view->viewport(), view->visualRect(index).center()};
}

}   // namespace

void clickGridCell(Grid *grid, int row, int column, Qt::MouseButton button) {
    const auto [widget, pos] = GridCellPlace(grid, row, column);
    QTest::mouseClick(widget, button, {}, pos);
}

void doubleClickGridCell(Grid *grid, int row, int column) {
    // Worked out once, so both events land on the same point.
    const auto [widget, pos] = GridCellPlace(grid, row, column);
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
}

QWidget *findTopLevel(const std::function<bool(QWidget *)> &matches) {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && matches(w)) return w;
    }
    return nullptr;
}

}   // namespace lhj::test
