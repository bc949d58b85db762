#pragma once
// The load-progress protocol of every list fill: construct before the walk (after the record
// file is selected) with RecordCount as the maximum, set the position during the walk, and let
// the object go after the walk, which destroys the window. The window has no parent, sits at
// MainWindow's left + 150, top + 300, and is repainted explicitly (fills process no events).
// The stock and movement fills pass their grid: it is hidden from before the walk until after
// it (rows appended to a hidden grid cost no drawing), then shown again unless it was hidden.
#include <QPointer>
#include <QWidget>

namespace lhj {

class LoadProgressWindow;

class LoadProgress {
public:
    explicit LoadProgress(int maximum, QWidget *hiddenDuringWalk = nullptr);
    ~LoadProgress();
    LoadProgress(const LoadProgress &) = delete;
    LoadProgress &operator=(const LoadProgress &) = delete;
    void setPosition(int position);

private:
    LoadProgressWindow *window_;
    QPointer<QWidget> hidden_;   // the grid to show again after the walk, if any
    // Positions that draw the bar as it is now (none to begin with).
    int sameFrom_ = 1;
    int sameTo_ = 0;
};

}   // namespace lhj
