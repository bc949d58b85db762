/*
 * Hands the task handlers to the shared hook table by plain assignment, so installing again simply
 * overwrites the same slots.
 */
#include "tasks/TaskHooks.h"

#include "app/Hooks.h"
#include "tasks/TaskDueCheck.h"
#include "tasks/TaskList.h"

namespace lhj {

void InstallTaskHooks() {
    PageHooks &page = HooksOf(Page::Tasks);
    page.refresh = FillTaskList;
    page.tabChange = OnTaskTabChange;
    page.buttonClick = OnMainAddTaskClick;
    page.lists[0].gridDoubleClick = OnTaskGridDoubleClick;
    Hooks().OnMainWindowTimer = OnTaskDueCheckTimer;
}

}   // namespace lhj
