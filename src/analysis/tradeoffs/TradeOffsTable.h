#pragma once

#include "analysis/tradeoffs/TradeOffsContent.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vitrana {

// The table's columns: option, status, failures, front, then the eight
// figures of tradeOffsFigures at the orientation, then the option's name
// (shown beside its number, where the table keeps both in view).
inline constexpr int StatusColumn = 1;
inline constexpr int FailuresColumn = 2;
inline constexpr int FrontColumn = 3;
inline constexpr int FirstFigureColumn = 4;
int nameColumn(const QAbstractItemModel& model);

// The role the table sorts by: numbers as numbers, statuses in the order
// passes, near miss, fails.
inline constexpr int SortRole = Qt::UserRole + 1;

// One row per option, in option order, read from the window's content: the
// text of a cell is made when a view asks for it, so that a refresh costs
// one pass over the options.
class TradeOffsTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows the content's options in place of those shown before.
    void show(const FacadeDataset& dataset, const TradeOffsContent& content);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // What a row shows beyond what its option's number gives.
    struct Row {
        int option = 0;
        OptionStatus status = OptionStatus::Passes;
        // Whether the front was taken over this option, and the option
        // that beats it there.
        bool compared = false;
        std::optional<int> beatenBy;
        QString failures;
        QString name;
    };

    QString text(int row, int column) const;
    QVariant sortKey(int row, int column) const;
    double figure(int row, int column) const;

    QStringList m_headers;
    std::vector<Criterion> m_figures;
    std::vector<Row> m_rows;
    // The figures of each row, row after row.
    std::vector<double> m_values;
};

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
