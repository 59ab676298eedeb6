#pragma once

#include "core/selection/BuildingAssessment.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace vitrana {

// The single systems of a building as a table, best first: option, name,
// the building's totals the dataset has and, with energy prices, the
// payback. Each cell's text is as the window shows it (thousands
// separated); Qt::UserRole holds the figure it sorts by.
class SystemsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows these systems of a building with a dataset, in their order.
    void show(const FacadeDataset& dataset, const BuildingInputs& building, std::vector<SingleSystem> systems);

    const std::vector<BuildingTotalField>& totalColumns() const { return m_columns; }
    // The system of a row.
    const SingleSystem& system(int row) const { return m_systems[std::size_t(row)]; }
    const QString& optionName(int row) const { return m_names[std::size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant cell(const SingleSystem& system, int row, int column, int role) const;

    std::vector<BuildingTotalField> m_columns;
    std::vector<SingleSystem> m_systems;
    std::vector<QString> m_names;
    QStringList m_headers;
    bool m_payback = false;
};

}  // namespace vitrana
