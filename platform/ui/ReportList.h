#pragma once
// A report list: columns with titles and widths, items of text cells. The current item is the
// item the user chose (by click or keyboard); focus alone never makes one current, and every
// clear() resets it to -1.
#include <QString>
#include <QWidget>

class QTreeWidget;

namespace lhj {

class ReportList : public QWidget {
    Q_OBJECT
public:
    explicit ReportList(QWidget *parent = nullptr);

    int addColumn(const QString &title, int width);   // returns the column index
    int columnCount() const;
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);   // negative widths become 0

    void clear();                                           // removes every item; current becomes -1
    int appendItem(const QString &firstCell = QString());   // returns the new item's index
    int itemCount() const;
    QString cellText(int item, int column) const;   // empty outside
    void setCellText(int item, int column, const QString &text);

    int currentItem() const;         // -1 when the user chose none
    void setCurrentItem(int item);   // -1 (or outside) chooses none

    QTreeWidget *view() const { return view_; }

signals:
    void currentItemChanged(int item);   // the user chose another item
    void itemDoubleClicked(int item);

private:
    QTreeWidget *view_;
};

}   // namespace lhj
