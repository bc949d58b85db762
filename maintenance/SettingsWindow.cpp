/*
 * Builds a window with a path box and five buttons, from which the data folder is backed up or
 * restored. Both actions go through RunDataCopy, which takes the folder from the box, hands it to
 * the procedure in a DataCopy and turns the result into a message. The remembered folder is read
 * when the window is built and written back after a copy, both through the path held by
 * BackupIniPath, so the reading step has to come first.
 */
#include "maintenance/SettingsWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ModalWindow.h"
#include "app/Program.h"
#include "maintenance/BackupRestore.h"
#include "maintenance/ClearDataWindow.h"
#include "maintenance/MaintenanceState.h"
#include "text/IniFile.h"
#include "text/Paths.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"

namespace lhj {

namespace {
void ShowMessage(const QString &text) { TheDesktop().MessageBox(text, mb::Ok, QString()); }
}   // namespace

// What tells a backup from a restore: the procedure and its messages.
struct SettingsWindow::DataCopy {
    DataCopyResult (*run)(const QString &folder, const std::function<void()> &whileClosed);
    // The two click handlers fill this struct by position, and three texts stand in a row: a
    // changed order still compiles but shows the wrong messages.
    QString done;         // "备份完毕"
    QString itself;       // the folder is the data folder
    QString failed;       // the copy, or the commit before it, failed
    bool showRestoring;   // 按钮2 reads "正在还原" meanwhile
};

SettingsWindow::SettingsWindow(QWidget *parent)
    : DialogFrame(parent, QStringLiteral("系统设置 - 数据操作请谨慎"), 380, 153) {
    标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("路径:"), 16, 22, 36);
    编辑框1 = MakeEdit(this, QStringLiteral("编辑框1"), 54, 20, 268);
    按钮3 = MakeButton(this, QStringLiteral("按钮3"), QStringLiteral("..."), 328, 19, 32, 24);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("备份"), 54, 60, 128, 30);
    按钮2 = MakeButton(this, QStringLiteral("按钮2"), QStringLiteral("还原"), 194, 60, 128, 30);
    按钮4 = MakeButton(this, QStringLiteral("按钮4"), QStringLiteral("清空所有数据"), 54, 104, 128, 30);
    按钮5 = MakeButton(this, QStringLiteral("按钮5"), QStringLiteral("关闭"), 194, 104, 128, 30);

    connect(按钮3, &QPushButton::clicked, this, &SettingsWindow::OnSettingsBrowseClick);
    connect(按钮1, &QPushButton::clicked, this, &SettingsWindow::OnSettingsBackupClick);
    connect(按钮2, &QPushButton::clicked, this, &SettingsWindow::OnSettingsRestoreClick);
    connect(按钮4, &QPushButton::clicked, this, &SettingsWindow::OnSettingsClearDataClick);
    connect(按钮5, &QPushButton::clicked, this, &SettingsWindow::OnSettingsCloseClick);
    // Comes last because it writes into 编辑框1, which has to exist by then.
    OnSettingsWindowCreated();
}

void SettingsWindow::OnSettingsWindowCreated() {
    // BackupIniPath gives a reference: this assignment sets the path that RunDataCopy later writes
    // to.
    BackupIniPath() = JoinPath(ProgramDirectory(), QStringLiteral("\\默认显示.ini"));
    编辑框1->setText(ReadIniItem(BackupIniPath(), BackupFolderSetting::Section, BackupFolderSetting::Key));
}

void SettingsWindow::OnSettingsBrowseClick() {
    const QString folder = TheDesktop().BrowseForFolder(QStringLiteral("请选择目录"));
    if (folder.isEmpty()) ShowMessage(QStringLiteral("路径选择错误"));
    编辑框1->setText(folder);
}

void SettingsWindow::OnSettingsBackupClick() {
    RunDataCopy({BackupDataFolder, QStringLiteral("备份完毕"), QStringLiteral("不能备份到数据目录本身"),
                 QStringLiteral("备份失败"), false});
}

void SettingsWindow::OnSettingsRestoreClick() {
    RunDataCopy({RestoreDataFolder, QStringLiteral("还原成功"), QStringLiteral("不能从数据目录本身还原"),
                 QStringLiteral("还原失败,数据没有改变"), true});
}

void SettingsWindow::RunDataCopy(const DataCopy &copy) {
    const QString folder = 编辑框1->text();
    // An empty box ends here, before any button changes or the copy procedure is called.
    if (folder.isEmpty()) return ShowMessage(QStringLiteral("目标目录不能为空"));
    // While the store is closed nothing else may run: the buttons are off and only this paint
    // happens (no event is handled until the store is open again).
    const DataCopyResult result = copy.run(folder, [this, &copy] {
        SetButtonsEnabled(false);
        if (copy.showRestoring) 按钮2->setText(QStringLiteral("正在还原"));
        // repaint draws at once, whereas update would wait for the event loop and the grey buttons
        // and new caption would not show during the copy.
        repaint();
    });
    // Done for every result: it changes nothing when the callback did not run, and a backup never
    // altered the caption.
    按钮2->setText(QStringLiteral("还原"));
    SetButtonsEnabled(true);
    switch (result) {
    case DataCopyResult::CopyRunning:
        return ShowMessage(QStringLiteral("正在复制,请稍候再试"));
    case DataCopyResult::NotUsable:
        return ShowMessage(QStringLiteral("路径无效"));
    case DataCopyResult::DataFolderItself:
        return ShowMessage(copy.itself);
    case DataCopyResult::NoBackupData:
        return ShowMessage(QStringLiteral("没有找到备份数据"));
    // Shows the same text as CopyFailed but returns, so the window stays open and the remembered
    // folder is not rewritten.
    case DataCopyResult::CommitFailed:
        return ShowMessage(copy.failed);
    // Only these two results go on past the switch: the folder is remembered and the window closes
    // even when the copy failed.
    case DataCopyResult::Done:
    case DataCopyResult::CopyFailed:
        break;
    }
    WriteIniItem(BackupIniPath(), BackupFolderSetting::Section, BackupFolderSetting::Key, folder);
    ShowMessage(result == DataCopyResult::Done ? copy.done : copy.failed);
    close();
}

void SettingsWindow::SetButtonsEnabled(bool enabled) {
    for (QPushButton *button : {按钮3, 按钮1, 按钮2, 按钮4, 按钮5}) button->setEnabled(enabled);
}

void SettingsWindow::OnSettingsClearDataClick() { RunModalWindow(new ClearDataWindow(ModalWindowParent())); }

void SettingsWindow::OnSettingsCloseClick() { close(); }

void OpenSettingsWindow() { RunModalWindow(new SettingsWindow(ModalWindowParent())); }

}   // namespace lhj
