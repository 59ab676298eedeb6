#pragma once

#include "TradeOffsContent.h"

#include <QString>

class QAbstractItemModel;
class QStandardItemModel;

namespace vitrana {

// The table's columns: option, status, failures, front, then the eight
// figures of tradeOffsFigures at the orientation.
inline constexpr int StatusColumn = 1;

// The role the table sorts by: numbers as numbers, statuses in the order
// passes, near miss, fails.
inline constexpr int SortRole = Qt::UserRole + 1;

// Fills the model with one row per option, in option order.
void fillTradeOffsTable(QStandardItemModel& model, const FacadeDataset& dataset, const TradeOffsContent& content);

// The option number of a row of the model (or of a proxy over it).
int optionOfRow(const QAbstractItemModel& model, int row);

// The rows of the model as they stand (sorted and filtered as shown), as CSV
// with a header line of keys.
std::string tradeOffsCsv(const QAbstractItemModel& model, const FacadeDataset& dataset);

}  // namespace vitrana
