#pragma once
// The control factories of every window: each control is made on its parent at its design
// geometry and carries its Chinese name as objectName (tests find it by that name).
//
//   标签1 = MakeLabel(this, QStringLiteral("标签1"), QStringLiteral("所属分类:"), 12, 14, 66);
//   按钮1 = MakeButton(this, QStringLiteral("按钮1"), QStringLiteral("确定"), 80, 264, 90, 28);
//
// Buttons never press on Enter (no default, no auto-default); labels show their text as plain
// text; editable combo boxes have no completer and insert nothing on Enter; lists that cannot be
// typed into start with their first item chosen when given items, with nothing chosen otherwise.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace lhj {

class DateBox;
class Grid;
class ReportList;
class TabControl;
class Toolbar;

// A width or height taken from the control's own size hint (a label or check box fitting its text).
inline constexpr int kFitText = -1;

// Names the widget and places it; for controls without a factory of their own.
template <typename W>
W *Place(W *widget, const QString &name, int x, int y, int w, int h);

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, int x, int y, int w = kFitText,
                  int h = 20);
QLineEdit *MakeEdit(QWidget *parent, const QString &name, int x, int y, int w, int h = 22);
// An edit box that takes a decimal number only (the program may still write any text).
QLineEdit *MakeAmountEdit(QWidget *parent, const QString &name, int x, int y, int w, int h = 22);
// A box of several lines; Tab moves on to the next control.
QPlainTextEdit *MakeTextBox(QWidget *parent, const QString &name, int x, int y, int w, int h);
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &text, int x, int y, int w, int h);
QCheckBox *MakeCheckBox(QWidget *parent, const QString &name, const QString &text, int x, int y, int w = kFitText,
                        int h = 22);
QRadioButton *MakeRadioButton(QWidget *parent, const QString &name, const QString &text, int x, int y, int w = kFitText,
                              int h = 22);
// Editable combo box: no completer, Enter inserts nothing, nothing chosen.
QComboBox *MakeEditableCombo(QWidget *parent, const QString &name, int x, int y, int w, int h = 22);
// Drop-down list that cannot be typed into.
QComboBox *MakeList(QWidget *parent, const QString &name, const QStringList &items, int x, int y, int w, int h = 22);
DateBox *MakeDateBox(QWidget *parent, const QString &name, int x, int y, int w, int h = 22);
// A report list with its columns (title, width).
ReportList *MakeReportList(QWidget *parent, const QString &name, int x, int y, int w, int h,
                           const std::vector<std::pair<QString, int>> &columns);
Grid *MakeGrid(QWidget *parent, const QString &name, int x, int y, int w, int h);
TabControl *MakeTabs(QWidget *parent, const QString &name, int x, int y, int w, int h, const QStringList &titles);
// A toolbar of the given items; an empty caption is a separator.
Toolbar *MakeToolbar(QWidget *parent, const QString &name, int x, int y, int w, int h, const QStringList &items);
QFrame *MakeFrame(QWidget *parent, const QString &name, int x, int y, int w, int h);
QProgressBar *MakeProgressBar(QWidget *parent, const QString &name, int x, int y, int w, int h);

// A box's text as one line: a settings file or a single-line field never gets a line break.
QString SingleLine(const QString &text);

template <typename W>
W *Place(W *widget, const QString &name, int x, int y, int w, int h) {
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

}   // namespace lhj
