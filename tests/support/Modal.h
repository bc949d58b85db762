#pragma once
// Helpers for driving real windows in tests.
//
//   auto watch = whenModal<QMessageBox>([](QMessageBox *box) { box->buttons().first()->click(); });
//   window.openSomethingModal();          // exec() runs; the watch acts inside it
//   QVERIFY(watch->done());
//
// A watch polls for a visible modal window of the type; it acts once. When none appears within
// its time, the test fails (QTest::qFail) and every open modal window is closed, so a wrong or
// missing window never hangs the test. A watch destroyed before it acted fails the test too.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <source_location>

class QTimer;

namespace lhj {
class Grid;
}

namespace lhj::test {

class ModalWatch {
public:
    ModalWatch(std::function<bool(QWidget *)> matches, std::function<void(QWidget *)> act, QString what, int timeoutMs,
               std::source_location where);
    ~ModalWatch();
    ModalWatch(const ModalWatch &) = delete;
    ModalWatch &operator=(const ModalWatch &) = delete;

    bool done() const { return done_; }
    bool timedOut() const { return timedOut_; }
    // Runs the event loop until the watch has acted or timed out; returns done().
    bool wait();

private:
    void poll();

    std::function<bool(QWidget *)> matches_;
    std::function<void(QWidget *)> act_;
    QString what_;
    int timeoutMs_;
    std::source_location where_;
    QTimer *timer_;
    qint64 started_;
    bool done_ = false;
    bool timedOut_ = false;
};

template <class T>
[[nodiscard]] std::unique_ptr<ModalWatch> whenModal(std::function<void(T *)> act, int timeoutMs = 5000,
                                                    std::source_location where = std::source_location::current()) {
    return std::make_unique<ModalWatch>([](QWidget *w) { return dynamic_cast<T *>(w) != nullptr; },
                                        [act](QWidget *w) { act(dynamic_cast<T *>(w)); },
                                        QString::fromLatin1(T::staticMetaObject.className()), timeoutMs, where);
}

// Runs `open`, which opens a modal window of type T (perhaps through others), and `act` on that
// window once it shows; the window is closed afterwards unless `act` closed it. When no such
// window has opened by the time `open` returns, the test fails.
//
//   withModal<LedgerAddWindow>([] { OnLedgerToolbarClick(0); }, [](LedgerAddWindow *w) { ... });
template <class T>
void withModal(const std::function<void()> &open, const std::function<void(T *)> &act, int timeoutMs = 5000,
               std::source_location where = std::source_location::current()) {
    auto watch = whenModal<T>(
        [&act](T *w) {
            act(w);
            if (w->isVisible()) w->close();
        },
        timeoutMs, where);
    open();   // a watch that has not acted by now fails the test as it goes
}

// Types the text into the widget as key presses, one character at a time, with the character
// as the event's text (Chinese included; QTest::keyClicks cannot). "\n" (or "\r\n") is Return.
// An editable combo box gets the text in its line edit.
void typeText(QWidget *widget, const QString &text);

// The child named `name` of type T; a missing child fails the test (check the result with
// QVERIFY before using it).
QWidget *findNamedChild(const QObject *parent, const QString &name, const char *typeName,
                        const std::function<bool(QObject *)> &matches, std::source_location where);

template <class T = QWidget>
T *childNamed(const QObject *parent, const QString &name,
              std::source_location where = std::source_location::current()) {
    return dynamic_cast<T *>(findNamedChild(
        parent, name, T::staticMetaObject.className(), [](QObject *o) { return dynamic_cast<T *>(o) != nullptr; },
        where));
}

// Mouse actions on a grid cell as a user makes them (row 0 is the header row): the cell is
// scrolled into view, then pressed and released; a double-click is a click followed by the
// double-click event (QTest's own widget double-click sends that event alone).
void clickGridCell(Grid *grid, int row, int column, Qt::MouseButton button = Qt::LeftButton);
void doubleClickGridCell(Grid *grid, int row, int column);

// The first visible top-level widget of type T, or nullptr.
QWidget *findTopLevel(const std::function<bool(QWidget *)> &matches);
template <class T>
T *topLevel() {
    return dynamic_cast<T *>(findTopLevel([](QWidget *w) { return dynamic_cast<T *>(w) != nullptr; }));
}

}   // namespace lhj::test
