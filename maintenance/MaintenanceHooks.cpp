/*
 * Lets users of the hooks table open the settings window without including its header.
 */
#include "maintenance/MaintenanceHooks.h"

#include "app/Hooks.h"
#include "maintenance/SettingsWindow.h"

namespace lhj {

void InstallMaintenanceHooks() { Hooks().OpenSettingsWindow = OpenSettingsWindow; }

}   // namespace lhj
