#include "gui/main/ResultList.h"

namespace vitrana {
namespace {

// An entry that answers for its option and description itself rather than
// holding each as a role set one by one: a refill of thousands of entries
// then makes one small object for each.
class EntryItem : public QListWidgetItem {
public:
    explicit EntryItem(const ResultList::Entry& entry)
        : QListWidgetItem(entry.text), m_option(entry.option), m_description(entry.description)
    {
    }
    QVariant data(int role) const override
    {
        switch (role) {
        case Qt::UserRole: return m_option;
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: return m_description;
        default: return QListWidgetItem::data(role);
        }
    }

private:
    int m_option;
    QString m_description;
};

}  // namespace

ResultList::ResultList(QWidget* parent, const QString& name, const QRect& geometry) : QListWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // Every entry is one line in the list's font: the list lays out one
    // entry's size for all rather than measuring thousands.
    setUniformItemSizes(true);
    setAccessibleName(QStringLiteral("Options that pass"));
    describeCount();
}

void ResultList::refill(const QList<Entry>& entries)
{
    clear();
    // Each item is complete before the list takes it, so that the list
    // hears of each entry once.
    for (const Entry& entry : entries)
        addItem(new EntryItem(entry));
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

int ResultList::selectedOption() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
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
