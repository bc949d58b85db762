#pragma once
namespace lhj {

// Fills the data maintenance's entry of the application core's hooks table (app/Hooks.h):
// OpenSettingsWindow, for "数据管理" and the tray menu's 备份还原.
void InstallMaintenanceHooks();

}   // namespace lhj
