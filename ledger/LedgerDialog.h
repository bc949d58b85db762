#pragma once
// The common frame of the ledger's modal windows: a fixed-size dialog whose controls are made
// at their geometry with their Chinese names, whose buttons never press on Enter, and which can
// hold a success note for a moment while it takes no input.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lhj {

class DateBox;

class LedgerDialog : public QDialog {
    Q_OBJECT
public:
    LedgerDialog(QWidget *parent, const QString &caption, int width, int height);

    // True while ShowSuccessNote holds the window.
    bool isPausing() const { return pausing_; }

protected:
    QLabel *MakeLabel(const QString &name, const QString &text, int x, int y, int w, int h = 20);
    QLineEdit *MakeEdit(const QString &name, int x, int y, int w, int h = 22);
    QPushButton *MakeButton(const QString &name, const QString &text, int x, int y, int w, int h);
    // Editable combo box: no completer, Enter inserts nothing, nothing chosen.
    QComboBox *MakeEditableCombo(const QString &name, int x, int y, int w, int h = 22);
    // Drop-down list that cannot be typed into.
    QComboBox *MakeList(const QString &name, const QStringList &items, int x, int y, int w, int h = 22);
    DateBox *MakeDateBox(const QString &name, int x, int y, int w, int h = 22);
    // An edit box that takes a decimal number only (the program may still write any text).
    QLineEdit *MakeAmountEdit(const QString &name, int x, int y, int w, int h = 22);
    // A box of several lines; Tab moves on to the next control.
    QPlainTextEdit *MakeRemarkBox(const QString &name, int x, int y, int w, int h);

    // Shows `note` in `label` for 500 ms; meanwhile every control but the labels is disabled,
    // the close box and Esc are ignored, and input that arrives is dropped. Then the label is
    // cleared and the controls are enabled again.
    void ShowSuccessNote(QLabel *label, const QString &note);

    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool pausing_ = false;
};

// A box's text as one line: a settings file or a single-line field never gets a line break.
QString SingleLine(const QString &text);

}   // namespace lhj
