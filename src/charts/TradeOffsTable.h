#pragma once

#include "TradeOffsContent.h"

#include <QSortFilterProxyModel>
#include <QString>

class QAbstractItemModel;
class QStandardItemModel;

namespace vitrana {

// The table's columns: option, status, failures, front, then the eight
// figures of tradeOffsFigures at the orientation, then the option's name
// (shown beside its number, where the table keeps both in view).
inline constexpr int StatusColumn = 1;
inline constexpr int FirstFigureColumn = 4;
int nameColumn(const QAbstractItemModel& model);

// The role the table sorts by: numbers as numbers, statuses in the order
// passes, near miss, fails.
inline constexpr int SortRole = Qt::UserRole + 1;

// Fills the model with one row per option, in option order.
void fillTradeOffsTable(QStandardItemModel& model, const FacadeDataset& dataset, const TradeOffsContent& content);

// The table as shown: sorted by SortRole, options of equal value in option
// order whichever the direction, so that a sort does not depend on the
// sorts before it.
class TradeOffsSortModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The option number of a row of the model (or of a proxy over it).
int optionOfRow(const QAbstractItemModel& model, int row);

// The rows of the model as they stand (sorted and filtered as shown), as CSV
// with a header line of keys, each figure's with its unit:
// "cost (£/m² façade area)".
std::string tradeOffsCsv(const QAbstractItemModel& model, const FacadeDataset& dataset);

}  // namespace vitrana
