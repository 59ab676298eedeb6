/*
 * Keeps a list of options in the order given, with the option number stored in each item beside
 * its text. Refilling replaces the items, updates the spoken count and leaves nothing selected or
 * current; the two getters then read the user's choice from the selection, not from the current
 * entry.
 */
#include "ResultList.h"

namespace vitrana {

ResultList::ResultList(QWidget* parent, const QString& name, const QRect& geometry) : QListWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setAccessibleName(QStringLiteral("Options that pass"));
    describeCount();
}

void ResultList::refill(const QList<Entry>& entries)
{
    clear();
    for (const Entry& entry : entries) {
        // Passing the list as parent appends the item and gives the list ownership; clear()
        // deletes it at the next refill.
        auto* item = new QListWidgetItem(entry.text, this);
        item->setData(Qt::UserRole, entry.option);
        item->setToolTip(entry.description);
        item->setData(Qt::AccessibleDescriptionRole, entry.description);
    }
    describeCount();
    clearSelection();
    // The current entry is separate from the selection, so clearing one leaves the other; NoUpdate
    // changes only the current entry.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ResultList::describeCount()
{
    setAccessibleDescription(count() == 1 ? QStringLiteral("1 option listed")
                                          : QStringLiteral("%1 options listed").arg(count()));
}

int ResultList::selectedIndex() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

int ResultList::selectedOption() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    // 0 stands for no selection, so it cannot also serve as an option number.
    return selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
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
