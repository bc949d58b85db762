#include "app/LoadProgressWindow.h"

#include <QProgressBar>
#include <QWidget>
#include <algorithm>

#include "app/MainWindow.h"

namespace lhj {

// The small load-progress window: no title, one bar, no parent, not modal.
class LoadProgressWindow : public QWidget {
public:
    LoadProgressWindow() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
        setObjectName(QStringLiteral("LoadProgressWindow"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        resize(124, 15);
        进度条1 = new QProgressBar(this);
        进度条1->setObjectName(QStringLiteral("进度条1"));
        进度条1->setGeometry(1, 1, 122, 13);
        进度条1->setTextVisible(false);
        OnLoadProgressWindowCreated();
    }

    // Placed over MainWindow whichever window asked for the fill.
    void OnLoadProgressWindowCreated() {
        if (MainWindow *main = TheMainWindow()) {
            move(main->x() + 150, main->y() + 300);   // the window's outer left and top edges
        }
    }

    QProgressBar *进度条1;
};

LoadProgress::LoadProgress(int maximum, QWidget *hiddenDuringWalk) {
    if (hiddenDuringWalk && !hiddenDuringWalk->isHidden()) {
        hidden_ = hiddenDuringWalk;
        hiddenDuringWalk->hide();
    }
    window_ = new LoadProgressWindow;
    window_->进度条1->setMaximum(std::max(0, maximum));
    window_->show();
    window_->repaint();
}

LoadProgress::~LoadProgress() {
    delete window_;
    if (hidden_) hidden_->show();
}

// The bar is touched only when what it draws would change: when the filled length in pixels of
// the bar's width moves, or the position reaches either end. A fill sets the position at every
// record it visits; formatting and drawing the bar each time would cost more than the fill.
// A position outside the range leaves the bar as it is, as QProgressBar::setValue does.
void LoadProgress::setPosition(int position) {
    if (position >= sameFrom_ && position <= sameTo_) return;   // drawn as the bar is now
    QProgressBar *bar = window_->进度条1;
    const int before = bar->value();
    bar->setValue(position);
    if (bar->value() == before) return;
    // Fills process no events, so the bar is drawn here and now.
    bar->repaint();
    const int minimum = bar->minimum(), maximum = bar->maximum();
    sameFrom_ = sameTo_ = position;
    if (position <= minimum || position >= maximum) return;
    // The positions between the ends whose length in pixels is this one's.
    const qint64 span = qint64(maximum) - minimum, width = std::max(1, bar->width());
    const qint64 pixels = (qint64(position) - minimum) * width / span;
    const auto firstOf = [&](qint64 length) { return minimum + (length * span + width - 1) / width; };
    sameFrom_ = int(std::max<qint64>(firstOf(pixels), minimum + 1));
    sameTo_ = int(std::min<qint64>(firstOf(pixels + 1) - 1, maximum - 1));
}

}   // namespace lhj
