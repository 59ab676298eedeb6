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

void ResultList::refill(const QStringList& entries, const QStringList& descriptions)
{
    clear();
    addItems(entries);
    for (int row = 0; row < count(); ++row) {
        item(row)->setToolTip(descriptions[row]);
        item(row)->setData(Qt::AccessibleDescriptionRole, descriptions[row]);
    }
    describeCount();
    clearSelection();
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
