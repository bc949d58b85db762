#pragma once
// The frame of the program's windows: a fixed-size dialog at its design size, modal, whose
// controls come from the factories of ui/Controls.h, and which can hold a success note for a
// moment while it takes no input.
#include <QDialog>
#include <QString>

class QLabel;

namespace lhj {

class DialogFrame : public QDialog {
    Q_OBJECT
public:
    DialogFrame(QWidget *parent, const QString &caption, int width, int height);

    // True while ShowSuccessNote holds the window.
    bool isPausing() const { return pausing_; }
    void reject() override;   // Esc: nothing while the note is shown

protected:
    // Shows `note` in `label` for 500 ms; meanwhile every control but the labels is disabled,
    // the close box and Esc are ignored, and input that arrives is dropped. Then the label is
    // cleared and the controls are enabled again, the keyboard focus where it was.
    void ShowSuccessNote(QLabel *label, const QString &note);

    void closeEvent(QCloseEvent *event) override;

private:
    bool pausing_ = false;
};

}   // namespace lhj
