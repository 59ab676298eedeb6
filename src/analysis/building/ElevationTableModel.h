#pragma once

#include "core/selection/BuildingInputs.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

#include <optional>
#include <vector>

namespace vitrana {

class ProjectModel;

namespace building {

// The columns of the elevations; the brief is shown, and edited apart.
enum ElevationColumn { NameColumn, OrientationColumn, FacadeColumn, FloorColumn, BriefColumn, ElevationColumnCount };

// Why a cell's text cannot stand in the elevation named `shownName`, or
// none: a name is not blank, an orientation is one of the eight, an area a
// number of m² above zero (in the user's notation or with a decimal point).
std::optional<QString> cellProblem(int column, const QString& shownName, const QString& text);

// A building's order (by, byLife, byOwn) and energy prices as the window's
// controls give them in `choices`: stored as one step when the prices make
// sense (see isValidEnergy), else refused (false) and the project kept as
// it is.
bool setOrderAndPrices(ProjectModel& model, const BuildingInputs& choices);

}  // namespace building

// The building's elevations as a table: one row per elevation of the
// project model's building, read from the model and edited through it, each
// accepted edit one step of its undo stack. A text that cannot stand (a
// blank name, an area that is no number above zero) is refused: it stays
// in its cell, marked and explained, and the building keeps the value it
// had, until the cell is typed in again or that value changes.
class ElevationTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ElevationTableModel(ProjectModel& model, QObject* parent = nullptr);

    // The icon of a refused area's cell.
    void setWarningIcon(const QIcon& icon) { m_warning = icon; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A new elevation at the end, facing the next of North, East, South and
    // West, with areas to overwrite; a building made by it takes `fresh`'s
    // order and prices.
    void addElevation(const BuildingInputs& fresh = {});
    void removeElevation(int row);

    // What is refused, row by row, then that the results are the building's
    // before; empty when nothing is.
    QStringList problems() const;

signals:
    // The refused texts changed.
    void problemsChanged();

private:
    // A text typed into a cell and refused, with the value it would have
    // replaced: it stays while that value is the cell's.
    struct Refusal {
        int row = 0;
        int column = 0;
        QString text;
        QString problem;
        QString replaced;
    };

    const std::vector<Elevation>& elevations() const;
    QString valueText(int row, int column) const;
    QString shownName(int row) const;
    const Refusal* refusalAt(int row, int column) const;
    // Drops the refusal of a cell; true when there was one.
    bool dropRefusal(int row, int column);
    void storeCell(int row, int column, const QString& text);
    void followBuilding();

    ProjectModel& m_model;
    // The rows the views were told of; the elevations are the model's.
    int m_rows = 0;
    std::vector<Refusal> m_refusals;
    QIcon m_warning;
};

}  // namespace vitrana
