#include "ui/Skin.h"

#include <QApplication>

namespace lhj {

namespace {

// Light grey-blue surfaces, a calm blue for focus and selection, square-ish corners: the look of
// a tidy office program. Sizes stay those of the windows (no padding that would push controls).
// Combo and date boxes keep the platform's frame: a style-sheet border on them makes the platform
// draw their arrow in a sunken button of its own, and styling that button hides the arrow.
const char *const StyleSheet = R"(
QWidget { color: #1f2d3d; }
QDialog, QMainWindow, QWidget#LoginWindow { background-color: #eef3f8; }
QPushButton {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfefe, stop:1 #dfe8f1);
    border: 1px solid #8fa6bf; border-radius: 3px; padding: 2px 4px; min-height: 18px;
}
QPushButton:hover { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #cfe0f1); border-color: #4f7fb0; }
QPushButton:pressed { background-color: #c4d7eb; }
QPushButton:disabled { color: #98a4b0; background-color: #e6ebf0; border-color: #c3ccd6; }
QLineEdit, QTextEdit, QPlainTextEdit {
    background-color: #ffffff; border: 1px solid #9fb3c8; border-radius: 2px; padding: 1px 3px;
    selection-background-color: #3d7ab8; selection-color: #ffffff;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus { border-color: #3d7ab8; }
QLineEdit:disabled { background-color: #eef1f4; color: #98a4b0; }
QComboBox QAbstractItemView { background-color: #ffffff; selection-background-color: #3d7ab8; }
QLabel { background: transparent; }
QGroupBox { border: 1px solid #b4c4d4; border-radius: 3px; margin-top: 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QTabWidget::pane { border: 1px solid #b4c4d4; background-color: #f7f9fc; }
QTabBar::tab { background-color: #dde6ef; border: 1px solid #b4c4d4; padding: 3px 10px; }
QTabBar::tab:selected { background-color: #f7f9fc; border-bottom-color: #f7f9fc; }
QToolBar { background-color: #e3ebf3; border-bottom: 1px solid #b4c4d4; spacing: 2px; }
QMenuBar { background-color: #e3ebf3; }
QMenu { background-color: #ffffff; border: 1px solid #9fb3c8; }
QMenu::item:selected { background-color: #3d7ab8; color: #ffffff; }
QHeaderView::section { background-color: #dfe8f1; border: 1px solid #b4c4d4; padding: 2px 4px; }
QTableView, QTreeView, QListView { background-color: #ffffff; gridline-color: #d0dae4; selection-background-color: #3d7ab8; selection-color: #ffffff; }
QProgressBar { border: 1px solid #9fb3c8; border-radius: 2px; background-color: #ffffff; text-align: center; }
QProgressBar::chunk { background-color: #5b9bd5; }
)";

}   // namespace

void SkinH_Attach() {
    if (qApp) qApp->setStyleSheet(QString::fromUtf8(StyleSheet));
}

void SkinH_Detach() {
    if (qApp) qApp->setStyleSheet(QString());
}

bool IsSkinAttached() { return qApp && !qApp->styleSheet().isEmpty(); }

}   // namespace lhj
