#pragma once

#include "core/appraisal/Appraisal.h"

#include <QAbstractTableModel>
#include <QStringList>

class QTableView;

#include <string>
#include <vector>

namespace vitrana {

// One system of the Whole life page: its name as the tables give it, its
// options (one per elevation) and its appraisal.
struct LifeSystem {
    QString name;
    std::vector<int> options;
    SystemAppraisal appraisal;
};

// The building's single systems, best first as the building orders them,
// then the best per elevation when every elevation has one. Takes the
// appraisals out of the building and leaves its assessment as it was.
std::vector<LifeSystem> lifeSystems(AppraisedBuilding&& building);

// The systems' figures over the life, a row per system: kgCO2e by module,
// whole-life carbon (and per m² of floor), life-cycle cost, the differences
// to the benchmark, the paybacks and the inputs taken as 0. Qt::UserRole
// gives the number a column sorts by (never last).
class WholeLifeTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        SystemColumn,
        A1A3Column,
        B4Column,
        B6Column,
        CColumn,
        WholeLifeCarbonColumn,
        PerFloorColumn,
        LifeCycleCostColumn,
        DeltaCostColumn,
        DeltaCarbonColumn,
        DiscountedPaybackColumn,
        CarbonPaybackColumn,
        NotStatedColumn,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    void show(std::vector<LifeSystem> systems, std::vector<std::string> notStated);
    const std::vector<LifeSystem>& systems() const { return m_systems; }
    const std::vector<std::string>& notStated() const { return m_notStated; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The table as CSV, in the columns of `building --appraisal`'s.
    std::string csv() const;

private:
    std::vector<LifeSystem> m_systems;
    std::vector<std::string> m_notStated;
};

// Columns as wide as their headings' longest word or the texts of the first
// rows (a column's figures are alike in width; measuring every one of ten
// thousand rows would hold up each change), the headings wrapped.
void fitLifeColumns(QTableView* table);

// A payback as the page says it: "8", "0" or "never".
QString paybackText(const std::optional<int>& years);

}  // namespace vitrana
