/*
 * Answers the program's desktop calls from queues and fields that a test fills beforehand, after
 * noting the call in its own record and in the shared journal; IsTrayAvailable and ScreenSize
 * answer without a record. The queues are used up from the front, while the process list and the
 * screen values stay until the test changes them. Installation nests through previous_, so
 * desktops have to be destroyed in the reverse order of their construction.
 */
#include "support/ScriptedDesktop.h"

#include "text/Conversions.h"
#include "ui/Grid.h"

namespace lhj::test {

ScriptedDesktop::ScriptedDesktop() : previous_(&TheDesktop()) { SetDesktop(this); }

ScriptedDesktop::~ScriptedDesktop() { SetDesktop(previous_); }

QStringList ScriptedDesktop::messageTexts() const {
    QStringList texts;
    for (const MessageBoxCall &call : messageBoxes) texts.append(call.text);
    return texts;
}

QString ScriptedDesktop::lastMessage() const { return messageBoxes.isEmpty() ? QString() : messageBoxes.last().text; }

// Clears the record only: queued answers, callbacks, processes and screen values stay, so a test
// can drop its set-up calls and go on with the same script.
void ScriptedDesktop::clearRecords() {
    messageBoxes.clear();
    folderDialogs.clear();
    openFileDialogs.clear();
    addressRequests.clear();
    openedAddresses.clear();
    printedGrids.clear();
    processListCalls = 0;
    pauses.clear();
    journal.clear();
}

int ScriptedDesktop::MessageBox(const QString &text, int flags, const QString &title) {
    const MessageBoxCall call{text, flags, title};
    messageBoxes.append(call);
    journal.append(QStringLiteral("MessageBox ") + text);
    // The box is already in messageBoxes when the callback runs. A positive answer leaves the
    // queue untouched; 0 or less falls through to it.
    if (onMessageBox) {
        const int answer = onMessageBox(call);
        if (answer > 0) return answer;
    }
    if (!messageBoxAnswers.isEmpty()) return messageBoxAnswers.takeFirst();
    // The low four bits hold the button set; higher bits must not disturb the comparison. Flags
    // 0x24 give 4, which is answered with Yes.
    const int buttons = flags & 0xF;
    return buttons == mb::YesNo || buttons == mb::YesNoCancel ? mb::IdYes : mb::IdOk;
}

QString ScriptedDesktop::BrowseForFolder(const QString &title) {
    folderDialogs.append(title);
    journal.append(QStringLiteral("BrowseForFolder ") + title);
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

QString ScriptedDesktop::OpenFileDialog(const QString &title, const QString &filter, const QString &initialName) {
    openFileDialogs.append({title, filter, initialName});
    journal.append(QStringLiteral("OpenFileDialog ") + title);
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst();
}

bool ScriptedDesktop::OpenAddress(const QString &address) {
    addressRequests.append(address);
    journal.append(QStringLiteral("OpenAddress ") + address);
    // A refused address therefore stays in addressRequests and the journal but never reaches
    // openedAddresses.
    const QString checked = CheckedWebAddress(address);
    if (checked.isEmpty()) return false;
    openedAddresses.append(checked);
    return true;
}

void ScriptedDesktop::PrintGrid(const Grid &grid) {
    // The texts are copied out, so the record keeps what was printed even if the grid is refilled
    // later.
    QList<QStringList> cells;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < grid.columnCount(); ++column) texts.append(grid.cellText(row, column));
        cells.append(texts);
    }
    printedGrids.append(cells);
    journal.append(QStringLiteral("PrintGrid ") + ToText(grid.rowCount()));
}

QList<RunningProcess> ScriptedDesktop::ProcessList() {
    ++processListCalls;
    journal.append(QStringLiteral("ProcessList"));
    return processes;
}

bool ScriptedDesktop::IsTrayAvailable() { return trayAvailable; }

QSize ScriptedDesktop::ScreenSize() { return screenSize; }

void ScriptedDesktop::Pause(int milliseconds) {
    pauses.append(milliseconds);
    journal.append(QStringLiteral("Pause ") + ToText(milliseconds));
    // No real time passes here. The callback may change the script, such as screenSize, between
    // two steps of an animation.
    if (onPause) onPause(milliseconds);
}

}   // namespace lhj::test
