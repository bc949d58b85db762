#pragma once
// The desktop of the real program: Qt message boxes and dialogs, the default browser, the
// print preview, the process list of this machine, the tray and the primary screen.
#include "ui/Desktop.h"

class QMessageBox;

namespace lhj {

class QtDesktop : public Desktop {
public:
    // The box is application-modal over the active window (system-modal boxes stay on top).
    // Buttons read 确定, 取消, 是, 否, in the Windows order. The first button has the focus and
    // Enter presses the focused button. The close box and Esc answer Cancel where there is one,
    // No in a Yes/No box, OK in an OK box.
    int MessageBox(const QString &text, int flags = 0, const QString &title = QString()) override;
    QString BrowseForFolder(const QString &title) override;
    // `filter` in Qt form ("文本文件 (*.txt)") or in the Windows form "文本文件|*.txt|...". Qt's own
    // dialog, not the platform's, which could refuse a name that does not exist.
    QString OpenFileDialog(const QString &title, const QString &filter,
                           const QString &initialName = QString()) override;
    bool OpenAddress(const QString &address) override;
    void PrintGrid(const Grid &grid) override;
    QList<RunningProcess> ProcessList() override;
    bool IsTrayAvailable() override;
    QSize ScreenSize() override;
    // Waits while timers, paints and other non-input events go on; the user's input is held
    // back (QEventLoop::ExcludeUserInputEvents) and delivered after the pause, so no click or key
    // can act on a window in the middle of the code that paused.
    void Pause(int milliseconds) override;
};

// The message box QtDesktop::MessageBox shows, built but not shown (tests inspect it).
QMessageBox *CreateMessageBox(const QString &text, int flags, const QString &title, QWidget *parent);
// The button id of the button the user pressed in a box made by CreateMessageBox.
int MessageBoxAnswer(const QMessageBox &box);

// Turns a Windows file filter ("名称|*.a;*.b|名称2|*.c") into Qt's form; a Qt filter is kept.
QString QtFileFilter(const QString &filter);

}   // namespace lhj
