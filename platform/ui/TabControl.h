#pragma once
// A tab control whose tabs the program adds and removes at run time. Titles show "&"
// literally. tabChanged fires only when the user changes the tab (clicking or keyboard); the
// program's own adds, removes and setCurrentIndex never fire it. A double-click on a tab fires
// tabDoubleClicked (the control's further event).
// Each tab has a page widget: controls that belong to one tab are created on page(i); controls
// that serve every tab (a toolbar and grid over the tab strip) are siblings of the control.
#include <QString>
#include <QWidget>

class QTabWidget;

namespace lhj {

class TabControl : public QWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget *parent = nullptr);
    ~TabControl() override;

    int addTab(const QString &title);                 // returns the new tab's index
    int insertTab(int index, const QString &title);   // before `index` (at the end when out of range)
    void removeTab(int index);                        // nothing outside 0..count-1
    void removeAllTabs();
    int count() const;
    QString tabTitle(int index) const;   // as given, "&" included; empty outside
    void setTabTitle(int index, const QString &title);
    int currentIndex() const;          // -1 when there is no tab
    void setCurrentIndex(int index);   // fires no tabChanged
    QWidget *page(int index) const;    // nullptr outside 0..count-1
    // A layer on tab `index` whose coordinates are those of the whole control (tab strip
    // included), for controls laid out relative to the control; shown only with its tab.
    QWidget *controlPage(int index);
    int tabStripHeight() const;

signals:
    void tabChanged(int index);         // user changes only
    void tabDoubleClicked(int index);   // further event

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceControlPage(QWidget *page);
    QTabWidget *tabs_;
    int silent_ = 0;
};

}   // namespace lhj
