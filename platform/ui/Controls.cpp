/*
 * Makes the controls of the windows, each as a child of the given parent, which then owns it.
 * Every factory creates its widget, names and positions it through Place, and applies the few
 * settings its kind needs. Labels, check boxes and radio buttons go through PlaceFitted, which can
 * take a missing width or height from the widget's size hint.
 */
#include "ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "ui/DateBox.h"
#include "ui/Grid.h"
#include "ui/ReportList.h"
#include "ui/TabControl.h"
#include "ui/Toolbar.h"

namespace lhj {

namespace {

// Places a control whose width or height may follow its text.
template <typename W>
W *PlaceFitted(W *widget, const QString &name, int x, int y, int w, int h) {
    // The hint follows the current text, so the caller has to set the text before it comes here.
    const QSize hint = widget->sizeHint();
    return Place(widget, name, x, y, w == kFitText ? hint.width() : w, h == kFitText ? hint.height() : h);
}

}   // namespace

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, int x, int y, int w, int h) {
    auto *label = new QLabel(parent);
    // Otherwise the label would guess the format, and a text that looks like markup would be
    // rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return PlaceFitted(label, name, x, y, w, h);
}

QLineEdit *MakeEdit(QWidget *parent, const QString &name, int x, int y, int w, int h) {
    return Place(new QLineEdit(parent), name, x, y, w, h);
}

QLineEdit *MakeAmountEdit(QWidget *parent, const QString &name, int x, int y, int w, int h) {
    // Every part is optional, so the empty text, "-" and "." pass as well as "-12.5"; whoever
    // reads the box must cope with them. Exponents and group separators cannot be typed.
    static const QRegularExpression decimal(QStringLiteral("-?[0-9]*\\.?[0-9]*"));
    QLineEdit *box = MakeEdit(parent, name, x, y, w, h);
    // The box owns its validator and deletes it along with itself.
    box->setValidator(new QRegularExpressionValidator(decimal, box));
    return box;
}

QPlainTextEdit *MakeTextBox(QWidget *parent, const QString &name, int x, int y, int w, int h) {
    auto *box = Place(new QPlainTextEdit(parent), name, x, y, w, h);
    // Without this, Tab would insert a tab character into the text.
    box->setTabChangesFocus(true);
    return box;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &text, int x, int y, int w, int h) {
    auto *button = Place(new QPushButton(text, parent), name, x, y, w, h);
    // In a dialog a push button is auto-default unless told otherwise, and Enter would press it.
    button->setAutoDefault(false);   // Enter in a box clicks nothing
    button->setDefault(false);
    return button;
}

QCheckBox *MakeCheckBox(QWidget *parent, const QString &name, const QString &text, int x, int y, int w, int h) {
    auto *box = new QCheckBox(text, parent);
    // A little room beyond the hint, so that the text is never cut in another style.
    return PlaceFitted(box, name, x, y, w == kFitText ? box->sizeHint().width() + 4 : w, h);
}

QRadioButton *MakeRadioButton(QWidget *parent, const QString &name, const QString &text, int x, int y, int w, int h) {
    auto *button = new QRadioButton(text, parent);
    // The same spare 4 pixels as for a check box; a width given by the caller is used unchanged.
    return PlaceFitted(button, name, x, y, w == kFitText ? button->sizeHint().width() + 4 : w, h);
}

QComboBox *MakeEditableCombo(QWidget *parent, const QString &name, int x, int y, int w, int h) {
    auto *combo = Place(new QComboBox(parent), name, x, y, w, h);
    combo->setEditable(true);
    combo->setCompleter(nullptr);   // after setEditable, which installs one
    // Enter would otherwise add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCurrentIndex(-1);
    return combo;
}

QComboBox *MakeList(QWidget *parent, const QString &name, const QStringList &items, int x, int y, int w, int h) {
    auto *combo = Place(new QComboBox(parent), name, x, y, w, h);
    // The first item added to an empty combo box becomes the current one; an empty list leaves the
    // index at -1.
    combo->addItems(items);
    return combo;
}

DateBox *MakeDateBox(QWidget *parent, const QString &name, int x, int y, int w, int h) {
    return Place(new DateBox(parent), name, x, y, w, h);
}

ReportList *MakeReportList(QWidget *parent, const QString &name, int x, int y, int w, int h,
                           const std::vector<std::pair<QString, int>> &columns) {
    auto *list = Place(new ReportList(parent), name, x, y, w, h);
    // Columns appear in the order given.
    for (const auto &[title, width] : columns) list->addColumn(title, width);
    return list;
}

Grid *MakeGrid(QWidget *parent, const QString &name, int x, int y, int w, int h) {
    return Place(new Grid(parent), name, x, y, w, h);
}

TabControl *MakeTabs(QWidget *parent, const QString &name, int x, int y, int w, int h, const QStringList &titles) {
    auto *tabs = Place(new TabControl(parent), name, x, y, w, h);
    for (const QString &title : titles) tabs->addTab(title);
    return tabs;
}

Toolbar *MakeToolbar(QWidget *parent, const QString &name, int x, int y, int w, int h, const QStringList &items) {
    auto *bar = Place(new Toolbar(parent), name, x, y, w, h);
    for (const QString &item : items) {
        // Separators share the list with the buttons: "A", "", "B" gives two buttons with a
        // separator between them.
        if (item.isEmpty())
            bar->addSeparator();
        else
            bar->addButton(item);
    }
    return bar;
}

QFrame *MakeFrame(QWidget *parent, const QString &name, int x, int y, int w, int h) {
    return Place(new QFrame(parent), name, x, y, w, h);
}

QProgressBar *MakeProgressBar(QWidget *parent, const QString &name, int x, int y, int w, int h) {
    auto *bar = Place(new QProgressBar(parent), name, x, y, w, h);
    // The value is thus a percentage, starting at 0.
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

QString SingleLine(const QString &text) {
    QString line = text;
    // Breaks are removed, not replaced by spaces: "a\r\nb" becomes "ab". Null characters go too.
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    line.remove(QChar(0));
    return line;
}

}   // namespace lhj
