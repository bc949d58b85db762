#pragma once
// The seam between the program and the desktop: message boxes, dialogs, the browser, printing,
// the process list, tray and screen. The program reaches it only through TheDesktop(); the Qt
// implementation serves the real program and a scripted double serves the tests.
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include "system/Processes.h"

class QWidget;

namespace lhj {

class Grid;

// Windows message-box flags and button ids, as the program's windows use them.
namespace mb {
inline constexpr int Ok = 0x0, OkCancel = 0x1, YesNoCancel = 0x3, YesNo = 0x4;
inline constexpr int IconStop = 0x10, IconQuestion = 0x20, IconWarning = 0x30, IconInformation = 0x40;
inline constexpr int SystemModal = 0x1000;
inline constexpr int IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7;
}   // namespace mb

class Desktop {
public:
    virtual ~Desktop() = default;
    // Plain text (CR LF is a line break); empty title means no title. Returns a button id.
    virtual int MessageBox(const QString &text, int flags = 0, const QString &title = QString()) = 0;
    // Returns the chosen folder, or the empty text when cancelled.
    virtual QString BrowseForFolder(const QString &title) = 0;
    // Returns the chosen file, or the empty text when cancelled. The name box starts with
    // `initialName`; a name that does not exist is accepted too (the caller decides what such a
    // path means: a folder picked by confirming a placeholder name in it).
    virtual QString OpenFileDialog(const QString &title, const QString &filter,
                                   const QString &initialName = QString()) = 0;
    // Opens an http or https address with a host in the default browser (a bare "www." address
    // gets "http://"); anything else is not opened. Returns whether it was handed over.
    virtual bool OpenAddress(const QString &address) = 0;
    // Prints a grid through a print preview (header row repeated on each page).
    virtual void PrintGrid(const Grid &grid) = 0;
    virtual QList<RunningProcess> ProcessList() = 0;
    virtual bool IsTrayAvailable() = 0;
    virtual QSize ScreenSize() = 0;
    // Waits the given time; timers and paints go on, the user's input waits until the end.
    virtual void Pause(int milliseconds) = 0;
};

Desktop &TheDesktop();
// Installs the desktop used by the program (not owned); nullptr restores the Qt one.
void SetDesktop(Desktop *desktop);

// The address rule shared by OpenAddress and the HTML views: the normalised http(s) address,
// or the empty text when the address may not be opened.
QString CheckedWebAddress(const QString &address);

}   // namespace lhj
