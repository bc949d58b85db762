/*
 * Three openers hand their window to RunModalWindow, while ShowTaskEditWindow returns at once and
 * its window lives on by itself.
 */
#include "tasks/TaskWindows.h"

#include "app/ModalWindow.h"
#include "app/Pages.h"
#include "tasks/TaskAddWindow.h"
#include "tasks/TaskDueWindow.h"
#include "tasks/TaskEditWindow.h"

namespace lhj {

void OpenTaskAddWindow() { RunModalWindow(new TaskAddWindow(ModalWindowParent())); }

void OpenTaskEditWindow() { RunModalWindow(new TaskEditWindow(ModalWindowParent())); }

void ShowTaskEditWindow() {
    auto *window = new TaskEditWindow(PageOf(Page::Tasks).window);
    window->setModal(false);
    // No pointer to the window is kept here, so its finished signal is what gets it deleted.
    QObject::connect(window, &QDialog::finished, window, &QObject::deleteLater);
    window->show();
    window->raise();
    window->activateWindow();
}

void OpenTaskDueWindow() { RunModalWindow(new TaskDueWindow(ModalWindowParent())); }

}   // namespace lhj
