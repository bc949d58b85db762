#pragma once
// The desktop of the tests: records every call and answers from a script; never shows a window.
// Constructing one installs it (SetDesktop); destroying it puts the previous desktop back.
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/Desktop.h"

namespace lhj::test {

struct MessageBoxCall {
    QString text;
    int flags = 0;
    QString title;
};

struct FileDialogCall {
    QString title;
    QString filter;
    QString initialName;
};

class ScriptedDesktop : public Desktop {
public:
    ScriptedDesktop();
    ~ScriptedDesktop() override;
    ScriptedDesktop(const ScriptedDesktop &) = delete;
    ScriptedDesktop &operator=(const ScriptedDesktop &) = delete;

    // --- script ---
    // Answers of the next message boxes, in order. When the queue is empty a box answers with
    // its first button (what Enter presses): OK for flags 0 and 1, Yes for 3 and 4.
    QList<int> messageBoxAnswers;
    // Called for each box before its answer is taken (sees the state while the box "is open");
    // when it returns a button id (> 0), that is the answer.
    std::function<int(const MessageBoxCall &)> onMessageBox;
    QStringList folderAnswers;     // next BrowseForFolder results; empty text when exhausted
    QStringList openFileAnswers;   // next OpenFileDialog results; empty text when exhausted
    QList<RunningProcess> processes;
    bool trayAvailable = true;
    QSize screenSize{1024, 768};
    std::function<void(int)> onPause;   // called by Pause with the milliseconds

    // --- record ---
    QList<MessageBoxCall> messageBoxes;
    QStringList folderDialogs;   // titles
    QList<FileDialogCall> openFileDialogs;
    QStringList addressRequests;              // every address handed to OpenAddress
    QStringList openedAddresses;              // the checked addresses that would have been opened
    QList<QList<QStringList>> printedGrids;   // the cells of each printed grid, row by row
    int processListCalls = 0;
    QList<int> pauses;
    // Every call in order, one line each: "MessageBox <text>", "BrowseForFolder <title>",
    // "OpenFileDialog <title>", "OpenAddress <address>", "PrintGrid <rows>", "ProcessList",
    // "Pause <ms>".
    QStringList journal;

    QStringList messageTexts() const;
    QString lastMessage() const;   // text of the last box, empty when none
    void clearRecords();

    int MessageBox(const QString &text, int flags = 0, const QString &title = QString()) override;
    QString BrowseForFolder(const QString &title) override;
    QString OpenFileDialog(const QString &title, const QString &filter,
                           const QString &initialName = QString()) override;
    bool OpenAddress(const QString &address) override;
    void PrintGrid(const Grid &grid) override;
    QList<RunningProcess> ProcessList() override;
    bool IsTrayAvailable() override;
    QSize ScreenSize() override;
    void Pause(int milliseconds) override;

private:
    Desktop *previous_;
};

}   // namespace lhj::test
