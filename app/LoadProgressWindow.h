#pragma once
// The load-progress protocol of every list fill: construct before the walk (after the record
// file is selected) with RecordCount as the maximum, set the position during the walk, and let
// the object go after the walk, which destroys the window. The window has no parent, sits at
// MainWindow's left + 150, top + 300, and is repainted explicitly (fills process no events).
class QWidget;

namespace lhj {

class LoadProgressWindow;

class LoadProgress {
public:
    explicit LoadProgress(int maximum);
    ~LoadProgress();
    LoadProgress(const LoadProgress &) = delete;
    LoadProgress &operator=(const LoadProgress &) = delete;
    void setPosition(int position);

private:
    LoadProgressWindow *window_;
    // Positions that draw the bar as it is now (none to begin with).
    int sameFrom_ = 1;
    int sameTo_ = 0;
};

}  // namespace lhj
