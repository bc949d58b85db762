#pragma once
// SettingsWindow "系统设置 - 数据操作请谨慎": backs the data folder up into the folder of the path
// box, restores it from there, and opens ClearDataWindow. The folder last used is remembered as
// BackupFolderSetting. The window closes after a backup or restore that passed its checks.
#include "ui/DialogFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lhj {

class SettingsWindow : public DialogFrame {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget *parent);

    QLabel *标签1;        // "路径:"
    QLineEdit *编辑框1;   // the backup folder, BackupFolderSetting at opening
    QPushButton *按钮3;   // "...": choose the folder
    QPushButton *按钮1;   // "备份"
    QPushButton *按钮2;   // "还原"; "正在还原" while a restore runs
    QPushButton *按钮4;   // "清空所有数据": ClearDataWindow
    QPushButton *按钮5;   // "关闭"

    void OnSettingsWindowCreated();
    void OnSettingsBrowseClick();
    void OnSettingsBackupClick();
    void OnSettingsRestoreClick();
    void OnSettingsClearDataClick();
    void OnSettingsCloseClick();

private:
    struct DataCopy;
    // The one course of a backup and a restore, told apart by `copy`.
    void RunDataCopy(const DataCopy &copy);
    void SetButtonsEnabled(bool enabled);
};

// "数据管理" and the tray menu's 备份还原: SettingsWindow, modal.
void OpenSettingsWindow();

}   // namespace lhj
