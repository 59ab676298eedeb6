#include "ResultList.h"

namespace vitrana {

ResultList::ResultList(QWidget* parent, const QString& name, const QRect& geometry) : QListWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
}

void ResultList::refill(const QStringList& entries)
{
    clear();
    addItems(entries);
    clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

int ResultList::selectedIndex() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ResultList::focusInEvent(QFocusEvent* event)
{
    // Qt makes the first entry current when an item view gains focus with
    // none; a list the user has not touched stays without a current entry.
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid() && selectedItems().isEmpty())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

}  // namespace vitrana
