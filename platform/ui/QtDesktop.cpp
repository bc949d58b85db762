#include "ui/QtDesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "ui/GridPrint.h"

namespace lhj {

namespace {

// The window a dialog opens over: the modal window on top, else the active window.
QWidget *DialogParent() {
    if (QWidget *modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

const char *const kIdProperty = "lhjButtonId";

}   // namespace

QMessageBox *CreateMessageBox(const QString &text, int flags, const QString &title, QWidget *parent) {
    auto *box = new QMessageBox(parent);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setText(plain);

    switch (flags & 0xF0) {
    case mb::IconStop:
        box->setIcon(QMessageBox::Critical);
        break;
    case mb::IconQuestion:
        box->setIcon(QMessageBox::Question);
        break;
    case mb::IconWarning:
        box->setIcon(QMessageBox::Warning);
        break;
    case mb::IconInformation:
        box->setIcon(QMessageBox::Information);
        break;
    default:
        box->setIcon(QMessageBox::NoIcon);
        break;
    }

    struct Choice {
        int id;
        const char *caption;
    };
    QList<Choice> choices;
    int escapeId = mb::IdOk;
    switch (flags & 0xF) {
    case mb::OkCancel:
        choices = {{mb::IdOk, "确定"}, {mb::IdCancel, "取消"}};
        escapeId = mb::IdCancel;
        break;
    case mb::YesNoCancel:
        choices = {{mb::IdYes, "是"}, {mb::IdNo, "否"}, {mb::IdCancel, "取消"}};
        escapeId = mb::IdCancel;
        break;
    case mb::YesNo:
        choices = {{mb::IdYes, "是"}, {mb::IdNo, "否"}};
        escapeId = mb::IdNo;
        break;
    default:
        choices = {{mb::IdOk, "确定"}};
        break;
    }

    // All buttons share one role so that the platform's button order cannot rearrange them:
    // they stay in the Windows order (OK Cancel; Yes No Cancel).
    QList<QPushButton *> buttons;
    for (const Choice &choice : choices) {
        QPushButton *button = box->addButton(QString::fromUtf8(choice.caption), QMessageBox::ActionRole);
        button->setProperty(kIdProperty, choice.id);
        if (choice.id == escapeId) box->setEscapeButton(button);
        buttons.append(button);
    }
    // Enter presses the focused button, as on Windows: the default button (the first unless the
    // flags name the second or third) until the user moves the focus. Enter never presses a
    // button other than the one that shows the focus.
    const int defaultIndex = (flags & 0xF00) >> 8;
    box->setDefaultButton(buttons.value(defaultIndex, buttons.first()));

    box->setWindowModality(Qt::ApplicationModal);
    if (flags & mb::SystemModal) box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // "No title" is an empty title bar: left empty, the window system would be given the
    // program's file name instead. The widget's own title stays empty.
    if (title.isEmpty()) {
        box->winId();
        if (QWindow *window = box->windowHandle()) window->setTitle(QStringLiteral(" "));
    }
    return box;
}

int MessageBoxAnswer(const QMessageBox &box) {
    const QAbstractButton *clicked = box.clickedButton();
    if (!clicked) clicked = box.escapeButton();
    if (!clicked) return mb::IdOk;
    return clicked->property(kIdProperty).toInt();
}

int QtDesktop::MessageBox(const QString &text, int flags, const QString &title) {
    QPointer<QMessageBox> box = CreateMessageBox(text, flags, title, DialogParent());
    const int escapeId = box->escapeButton()->property(kIdProperty).toInt();
    box->exec();
    // The parent may have gone while the box was open (and taken the box with it).
    if (!box) return escapeId;
    const int id = MessageBoxAnswer(*box);
    delete box;
    return id;
}

QString QtDesktop::BrowseForFolder(const QString &title) {
    return QFileDialog::getExistingDirectory(DialogParent(), title);
}

QString QtFileFilter(const QString &filter) {
    if (!filter.contains(QLatin1Char('|'))) return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries.append(parts.at(i) + QLatin1String(" (") + patterns.simplified() + QLatin1Char(')'));
    }
    return entries.join(QLatin1String(";;"));
}

QString QtDesktop::OpenFileDialog(const QString &title, const QString &filter, const QString &initialName) {
    QPointer<QFileDialog> dialog = new QFileDialog(DialogParent(), title);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!filter.isEmpty()) dialog->setNameFilter(QtFileFilter(filter));
    if (!initialName.isEmpty()) dialog->selectFile(initialName);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    // The parent may have gone while the dialog was open (and taken the dialog with it).
    if (!dialog) return QString();
    const QStringList files = dialog->selectedFiles();
    delete dialog;
    return chosen && !files.isEmpty() ? files.first() : QString();
}

bool QtDesktop::OpenAddress(const QString &address) {
    const QString checked = CheckedWebAddress(address);
    if (checked.isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl(checked, QUrl::StrictMode));
}

void QtDesktop::PrintGrid(const Grid &grid) { PrintGridWithPreview(grid); }

QList<RunningProcess> QtDesktop::ProcessList() { return ListRunningProcesses(); }

bool QtDesktop::IsTrayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

QSize QtDesktop::ScreenSize() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

void QtDesktop::Pause(int milliseconds) {
    if (milliseconds <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}   // namespace lhj
