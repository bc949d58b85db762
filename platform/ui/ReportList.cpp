/*
 * Wraps a tree widget as a flat list in which items are addressed by their position. The view
 * itself holds the texts, widths and selection, and this class keeps no copy. Selection changes in
 * the view are passed on as item indexes, with -1 for none, whether the user or setCurrentItem
 * caused them.
 */
#include "ui/ReportList.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace lhj {

ReportList::ReportList(QWidget *parent) : QWidget(parent), view_(new QTreeWidget(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setObjectName(QStringLiteral("view"));
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);
    view_->setAllColumnsShowFocus(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setColumnCount(0);
    view_->header()->setStretchLastSection(false);
    view_->header()->setSectionsMovable(false);
    // Unsorted, the items keep the order they were appended in, so an index from appendItem stays
    // valid until clear().
    view_->setSortingEnabled(false);
    // The current item is the selected one: focus moves Qt's current index without selecting,
    // so focus alone never chooses an item.
    connect(view_, &QTreeWidget::itemSelectionChanged, this, [this] { emit currentItemChanged(currentItem()); });
    connect(view_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item, int) { emit itemDoubleClicked(view_->indexOfTopLevelItem(item)); });
}

// The column count must grow before the width is set, since setColumnWidth ignores a column
// outside the range. The old count is the new index: the third column returns 2.
int ReportList::addColumn(const QString &title, int width) {
    int column = view_->columnCount();
    view_->setColumnCount(column + 1);
    QTreeWidgetItem *header = view_->headerItem();
    header->setText(column, title);
    setColumnWidth(column, width);
    return column;
}

int ReportList::columnCount() const { return view_->columnCount(); }

int ReportList::columnWidth(int column) const { return view_->columnWidth(column); }

void ReportList::setColumnWidth(int column, int width) {
    if (column < 0 || column >= columnCount()) return;
    view_->setColumnWidth(column, std::max(0, width));
}

// The selection is read before the items go, and the view's own signals are blocked meanwhile.
// Listeners thus get a single -1, after the list is empty, and nothing if no item was selected.
void ReportList::clear() {
    bool had = currentItem() >= 0;
    const QSignalBlocker block(view_);
    view_->clear();
    if (had) emit currentItemChanged(-1);
}

int ReportList::appendItem(const QString &firstCell) {
    // Constructing the item with the view as parent appends it at the top level and gives the view
    // ownership.
    auto *item = new QTreeWidgetItem(view_);
    item->setText(0, firstCell);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return view_->topLevelItemCount() - 1;
}

int ReportList::itemCount() const { return view_->topLevelItemCount(); }

QString ReportList::cellText(int item, int column) const {
    // The view returns null for an index outside the list, negative ones included, so only the
    // column needs a range check.
    QTreeWidgetItem *it = view_->topLevelItem(item);
    return it && column >= 0 && column < columnCount() ? it->text(column) : QString();
}

void ReportList::setCellText(int item, int column, const QString &text) {
    QTreeWidgetItem *it = view_->topLevelItem(item);
    if (it && column >= 0 && column < columnCount()) it->setText(column, text);
}

// Asks for the selection, not Qt's current item, which focus can move. Single selection mode means
// the list holds at most one entry.
int ReportList::currentItem() const {
    const QList<QTreeWidgetItem *> chosen = view_->selectedItems();
    return chosen.isEmpty() ? -1 : view_->indexOfTopLevelItem(chosen.first());
}

void ReportList::setCurrentItem(int item) {
    QTreeWidgetItem *it = view_->topLevelItem(item);
    if (it)
        view_->setCurrentItem(it);
    else
        view_->clearSelection();
}

}   // namespace lhj
