#pragma once
// The layout check of the program's windows as drawn in its font:
//
//     QVERIFY(UseProgramFont());        // in initTestCase (QSKIP when it is missing)
//     StockEntryWindow entry(nullptr);
//     QCOMPARE(CheckWindowLayout(&entry), (ControlTexts{{"标签1", "库存分类:"}, ...}));
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace lhj::test {

using ControlTexts = QMap<QString, QString>;   // object name -> text of a label or button

// Makes the program's font (WenQuanYi Micro Hei, 12 pixels) the application's; false when it is
// not installed.
bool UseProgramFont();

// Shows the window and checks the visible named controls lying directly on each of `surfaces`
// (the window itself when none are given): each inside its surface, none overlapping another
// (but those named in `mayOverlap`), every label's and button's text fitting its control. Then
// closes it. Returns the texts of those labels and buttons. With LHJ_SCREENSHOT_DIR set, the
// window is saved there as <class name>.png.
ControlTexts CheckWindowLayout(QDialog *window, const QList<QWidget *> &surfaces = {},
                               const QStringList &mayOverlap = {});

}   // namespace lhj::test
