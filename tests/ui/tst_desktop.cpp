// The Qt desktop: message boxes as the Windows flags describe them (buttons, captions, answers,
// close box, Enter), plain text, the web-address rule, file filters and Pause.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "ui/QtDesktop.h"

using namespace lhj;

namespace {

// Acts on the message box as soon as it is open; closes any modal window after a few seconds
// so that a missing box fails the test instead of hanging it.
class BoxDriver {
public:
    // The driver must exist before the box is opened: MessageBox blocks, and this timer fires in
    // the event loop that runs inside that call. A driver serves one box, since its timer is not
    // started again after acting.
    explicit BoxDriver(std::function<void(QMessageBox *)> act) : act_(std::move(act)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        clock_.start();
        timer_.start();
    }
    // Tests check this after the call, because a box closed by the timeout also returns an answer,
    // which could happen to be the expected one.
    bool acted = false;

private:
    void poll() {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->isVisible()) {
            // The timer stops before act_ runs: act_ may close the box or let events run, and
            // another tick could then act a second time.
            timer_.stop();
            acted = true;
            act_(box);
        } else if (clock_.elapsed() > 5000) {
            timer_.stop();
            if (modal) modal->close();
        }
    }
    std::function<void(QMessageBox *)> act_;
    QTimer timer_;
    QElapsedTimer clock_;
};

// The captions of the box's buttons from left to right as shown.
QStringList ShownCaptions(QMessageBox *box) {
    // buttons() does not promise the order on screen, which depends on the platform's button
    // layout, so the buttons are sorted by their left edge. The box must be open and laid out for
    // these positions to mean anything.
    QList<QAbstractButton *> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    QStringList captions;
    for (QAbstractButton *button : buttons) captions.append(button->text());
    return captions;
}

// The text must match exactly, so a caption carrying a shortcut mark (&) is not found. Returns
// null if no button matches.
QAbstractButton *ButtonCaptioned(QMessageBox *box, const QString &caption) {
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == caption) return button;
    }
    return nullptr;
}

}   // namespace

// Tests of answers go through the blocking MessageBox call with a BoxDriver. Tests of a box's
// properties build it with CreateMessageBox, never show it and delete it themselves.
class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsAndAnswers_data();
    void buttonsAndAnswers();
    void closeBoxAndEsc_data();
    void closeBoxAndEsc();
    void enterPressesTheFocusedButton();
    void plainTextAndTitle();
    void iconsAndSystemModal_data();
    void iconsAndSystemModal();
    void webAddresses_data();
    void webAddresses();
    void fileFilters();
    void openFileDialogTakesAPlaceholderName();
    void pauseLetsTimersRun();
};

// The lowest hex digit of the flags picks the buttons: 0 is OK, 1 OK and Cancel, 3 Yes, No and
// Cancel, 4 Yes and No. Higher digits add icon and modality and must not change the buttons:
// 0x1021 is 0x1000 + 0x20 + 1 and shows the same two as plain 1.
void DesktopTest::buttonsAndAnswers_data() {
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("answer");
    const QStringList ok{"确定"}, okCancel{"确定", "取消"}, yesNo{"是", "否"}, yesNoCancel{"是", "否", "取消"};
    QTest::newRow("0 OK") << 0 << ok << "确定" << mb::IdOk;
    QTest::newRow("1 OK") << 1 << okCancel << "确定" << mb::IdOk;
    QTest::newRow("1 Cancel") << 1 << okCancel << "取消" << mb::IdCancel;
    QTest::newRow("0x1021 Cancel") << 0x1021 << okCancel << "取消" << mb::IdCancel;
    QTest::newRow("0x23 Yes") << 0x23 << yesNoCancel << "是" << mb::IdYes;
    QTest::newRow("0x23 No") << 0x23 << yesNoCancel << "否" << mb::IdNo;
    QTest::newRow("0x23 Cancel") << 0x23 << yesNoCancel << "取消" << mb::IdCancel;
    QTest::newRow("4 Yes") << 4 << yesNo << "是" << mb::IdYes;
    QTest::newRow("4 No") << 4 << yesNo << "否" << mb::IdNo;
    QTest::newRow("0x40 information, OK") << 0x40 << ok << "确定" << mb::IdOk;
}

void DesktopTest::buttonsAndAnswers() {
    QFETCH(int, flags);
    QFETCH(QStringList, captions);
    QFETCH(QString, click);
    QFETCH(int, answer);
    QStringList shown;
    BoxDriver driver([&](QMessageBox *box) {
        // The captions are read before the click, while the box is still on screen, and compared
        // once MessageBox has returned.
        shown = ShownCaptions(box);
        if (QAbstractButton *button = ButtonCaptioned(box, click)) button->click();
    });
    QtDesktop desktop;
    QCOMPARE(desktop.MessageBox(QStringLiteral("问题"), flags), answer);
    QVERIFY(driver.acted);
    QCOMPARE(shown, captions);
}

void DesktopTest::closeBoxAndEsc_data() {
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("answer");
    // With OK as the single button, closing the box counts as OK.
    QTest::newRow("OK") << 0 << mb::IdOk;
    QTest::newRow("OK Cancel") << 1 << mb::IdCancel;
    QTest::newRow("Yes No Cancel") << 3 << mb::IdCancel;
    // There is no Cancel to fall back on here, so closing answers No, never Yes.
    QTest::newRow("Yes No") << 4 << mb::IdNo;
}

void DesktopTest::closeBoxAndEsc() {
    QFETCH(int, flags);
    QFETCH(int, answer);
    QtDesktop desktop;
    BoxDriver byClose([](QMessageBox *box) { box->close(); });
    QCOMPARE(desktop.MessageBox(QStringLiteral("关闭"), flags), answer);
    QVERIFY(byClose.acted);
    // The first driver stopped its timer when it acted, so it does not touch this second box
    // although it is still alive.
    BoxDriver byEsc([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(desktop.MessageBox(QStringLiteral("Esc"), flags), answer);
    QVERIFY(byEsc.acted);
}

void DesktopTest::enterPressesTheFocusedButton() {
    // Enter at once presses the first button; after Tab it presses the focused one, never the
    // first (Tab to 取消 and Enter must not confirm a question).
    QtDesktop desktop;
    // The key goes to the widget that has the focus, as from a real keyboard, and to the box
    // itself if none has it.
    BoxDriver enter(
        [](QMessageBox *box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return); });
    QCOMPARE(desktop.MessageBox(QStringLiteral("确定清空?"), 1), mb::IdOk);
    QVERIFY(enter.acted);

    QString focused;
    BoxDriver tabEnter([&](QMessageBox *box) {
        QWidget *cancel = ButtonCaptioned(box, QStringLiteral("取消"));
        cancel->setFocus(Qt::TabFocusReason);
        // Read while the box is open, since the test has no box to ask after MessageBox returns.
        // The text is fetched as a property because focusWidget() gives a plain QWidget.
        focused = box->focusWidget() ? box->focusWidget()->property("text").toString() : QString();
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    });
    // Question and flags are the same as above; the moved focus alone turns IdOk into IdCancel.
    QCOMPARE(desktop.MessageBox(QStringLiteral("确定清空?"), 1), mb::IdCancel);
    QCOMPARE(focused, QStringLiteral("取消"));

    // The flags may name the second button as the default.
    QPointer<QMessageBox> box = CreateMessageBox(QStringLiteral("x"), 0x103, QString(), nullptr);
    // 0x103 is 0x100, which makes the second button the default, plus 3 for Yes, No and Cancel;
    // the second of these is 否.
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("否"));
    delete box;
}

void DesktopTest::plainTextAndTitle() {
    // The box has no parent, so the test must delete it. The QPointer becomes null on delete and
    // can then take the next box.
    QPointer<QMessageBox> box =
        CreateMessageBox(QStringLiteral("第一行\r\n<b>第二行</b>\r\n\r\n末行"), 0, QString(), nullptr);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    // Each \r\n becomes a single \n, and two in a row still leave an empty line. The <b> tags stay
    // in the text and, being plain text, are shown as typed.
    QCOMPARE(box->text(), QStringLiteral("第一行\n<b>第二行</b>\n\n末行"));
    QCOMPARE(box->windowTitle(), QString());
    delete box;
    box = CreateMessageBox(QStringLiteral("x"), 0, QStringLiteral("谨慎操作"), nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("谨慎操作"));
    delete box;
}

void DesktopTest::iconsAndSystemModal_data() {
    QTest::addColumn<int>("flags");
    // The icon is passed as an int, so the enum needs no metatype of its own for the column and a
    // failure prints both numbers.
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("onTop");
    QTest::newRow("none") << 0 << int(QMessageBox::NoIcon) << false;
    QTest::newRow("stop") << 0x10 << int(QMessageBox::Critical) << false;
    QTest::newRow("question") << 0x23 << int(QMessageBox::Question) << false;
    QTest::newRow("warning") << 0x30 << int(QMessageBox::Warning) << false;
    QTest::newRow("information") << 0x40 << int(QMessageBox::Information) << false;
    // Of 0x1000 + 0x20 + 1, the 0x1000 part is what keeps the box on top; the plain question 0x23
    // above has the same icon without it.
    QTest::newRow("system-modal question") << 0x1021 << int(QMessageBox::Question) << true;
}

void DesktopTest::iconsAndSystemModal() {
    QFETCH(int, flags);
    QFETCH(int, icon);
    QFETCH(bool, onTop);
    QPointer<QMessageBox> box = CreateMessageBox(QStringLiteral("x"), flags, QString(), nullptr);
    QCOMPARE(int(box->icon()), icon);
    // This holds for every row: the system-modal flag adds the stay-on-top hint and leaves the
    // modality as it is.
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(bool(box->windowFlags() & Qt::WindowStaysOnTopHint), onTop);
    delete box;
}

void DesktopTest::webAddresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("checked");
    QTest::newRow("http") << "http://example.com"
                          << "http://example.com";
    QTest::newRow("https with path and query") << "https://example.com/a/b?c=1&d=2#e"
                                               << "https://example.com/a/b?c=1&d=2#e";
    // Scheme and host are put in lower case, but the path keeps its capital X, since paths may be
    // case-sensitive.
    QTest::newRow("upper-case scheme and host") << "HTTP://Example.COM/X"
                                                << "http://example.com/X";
    // Blanks at either end are trimmed; the row with a blank inside the host covers the other
    // case.
    QTest::newRow("blanks around") << "  https://example.com  "
                                   << "https://example.com";
    QTest::newRow("bare www.") << "www.example.com/page"
                               << "http://www.example.com/page";
    QTest::newRow("bare WWW.") << "WWW.example.com"
                               << "http://www.example.com";
    QTest::newRow("port") << "http://example.com:8080/"
                          << "http://example.com:8080/";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << "   "
                                 << "";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    // Written with two slashes, this parses with a host like a web address, so the scheme has to
    // be checked by itself and without regard to case.
    QTest::newRow("javascript upper") << "JavaScript://example.com/%0Aalert(1)"
                                      << "";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("ftp") << "ftp://example.com/x"
                         << "";
    QTest::newRow("mailto") << "mailto:a@example.com"
                            << "";
    QTest::newRow("data") << "data:text/html,<b>x</b>"
                          << "";
    QTest::newRow("no host") << "http://"
                             << "";
    QTest::newRow("no host, path") << "http:///etc/passwd"
                                   << "";
    // With one slash the name after it is a path, and the address has no host.
    QTest::newRow("one slash") << "http:/example.com"
                               << "";
    QTest::newRow("no scheme") << "example.com"
                               << "";
    QTest::newRow("local path") << "/usr/bin/xterm"
                                << "";
    // A drive letter and its colon look like a one-letter scheme to a URL parser.
    QTest::newRow("windows path") << "C:\\Windows\\notepad.exe"
                                  << "";
    QTest::newRow("option-like") << "--help"
                                 << "";
    QTest::newRow("blank inside") << "http://exa mple.com"
                                  << "";
    QTest::newRow("line break inside") << "http://example.com\nfile:///x"
                                       << "";
}

void DesktopTest::webAddresses() {
    QFETCH(QString, address);
    QFETCH(QString, checked);
    QCOMPARE(CheckedWebAddress(address), checked);
}

void DesktopTest::fileFilters() {
    // The Windows form alternates description and pattern between bars; Qt wants the pattern in
    // brackets after its description, blanks between patterns and ;; between entries. So
    // 数据文件|*.edb;*.db becomes 数据文件 (*.edb *.db).
    QCOMPARE(QtFileFilter(QStringLiteral("数据文件|*.edb;*.db|所有文件|*.*")),
             QStringLiteral("数据文件 (*.edb *.db);;所有文件 (*.*)"));
    // Without a bar there is nothing to pair up, and text already in Qt's form passes unchanged.
    QCOMPARE(QtFileFilter(QStringLiteral("表格 (*.xls)")), QStringLiteral("表格 (*.xls)"));
    QCOMPARE(QtFileFilter(QString()), QString());
}

// The open-file dialog starts with the initial name and accepts it though no such file exists,
// so that a folder can be chosen by confirming a placeholder name in it.
void DesktopTest::openFileDialogTakesAPlaceholderName() {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // The dialog opens in the current folder, so the temporary one is made current for the call.
    QDir::setCurrent(dir.path());
    QString shownName, shownTitle;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll.stop();
        shownTitle = dialog->windowTitle();
        // fileNameEdit is the object name of the input line in Qt's own file dialog. A dialog
        // without it is closed, which leaves shownName empty and fails the test instead of
        // blocking it.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name) {
            dialog->close();
            return;
        }
        shownName = name->text();
        QTest::keyClick(name, Qt::Key_Return);   // Open, as the user confirms the name
    });
    poll.start();
    // Ends the wait if the dialog never closes. The lambda captures nothing, because it can still
    // fire after this method has returned and its locals are gone.
    QTimer::singleShot(5000, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
    });
    QtDesktop desktop;
    const QString chosen = desktop.OpenFileDialog(QStringLiteral("请选择"), QString(), QStringLiteral("占位名称"));
    // Restored before the first comparison, since a failing QCOMPARE returns at once and would
    // leave the process in a folder that is about to be removed.
    QDir::setCurrent(before);
    QCOMPARE(shownTitle, QStringLiteral("请选择"));
    QCOMPARE(shownName, QStringLiteral("占位名称"));
    // The chosen file does not exist, so it has no canonical path; its folder is compared instead,
    // and the name separately. Canonical paths are needed because the temporary folder may be
    // reached through a symbolic link.
    QCOMPARE(QFileInfo(QFileInfo(chosen).absolutePath()).canonicalFilePath(),
             QFileInfo(dir.path()).canonicalFilePath());
    QCOMPARE(QFileInfo(chosen).fileName(), QStringLiteral("占位名称"));
}

void DesktopTest::pauseLetsTimersRun() {
    QtDesktop desktop;
    bool fired = false;
    QTimer::singleShot(10, this, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    desktop.Pause(60);
    // One millisecond of slack allows for the rounding of timer and clock.
    QVERIFY(clock.elapsed() >= 59);
    QVERIFY(fired);
    clock.restart();
    // Zero and negative times must return without a noticeable wait; the two calls together have
    // to stay under 50 ms.
    desktop.Pause(0);
    desktop.Pause(-5);
    QVERIFY(clock.elapsed() < 50);
}

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
