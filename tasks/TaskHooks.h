#pragma once
namespace lhj {

// Fills the task entries of the application core's hooks table (app/Hooks.h): the list fill of
// the grid set-up, the tab change, the page's button 添加任务, the grid double-click and the due
// check of MainWindow's timer.
void InstallTaskHooks();

}   // namespace lhj
