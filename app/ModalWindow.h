#pragma once
// Opening the program's modal windows: over the modal window on top (an edit window opened from
// another), else over the main window; the window is let go once its loop has ended, unless a
// handler already destroyed it.
class QDialog;
class QWidget;

namespace lhj {

QWidget *ModalWindowParent();
void RunModalWindow(QDialog *window);

}   // namespace lhj
