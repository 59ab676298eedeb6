/*
 * Shows the building's elevations as table rows and writes accepted cell edits back through the
 * project model. It keeps no copy of the elevations, only the row count the views were told of and
 * the list of refused texts. A typed text is checked first: a refused one is kept beside the value
 * it failed to replace, an accepted one goes into a model edit. The model's buildingChanged signal
 * then leads to followBuilding, which drops outdated refusals and tells the views, so edits made
 * here and changes made elsewhere take the same path.
 */
#include "analysis/building/ElevationTableModel.h"

#include "analysis/building/ElevationBriefs.h"
#include "core/figures/QtText.h"
#include "core/selection/BuildingAssessment.h"
#include "core/selection/NumberText.h"
#include "core/selection/OrientationLookup.h"
#include "model/ProjectModel.h"

#include <algorithm>

namespace vitrana {

using namespace building;

namespace {

// Gives elevations() something to refer to when the project has no building, since it returns a
// reference.
const std::vector<Elevation> NoElevations;

// An area as typed; none unless it is a number above zero.
std::optional<double> readArea(const QString& text)
{
    const std::optional<double> value = readTypedNumber(text);
    return value && isValidArea(*value) ? value : std::nullopt;
}

QString areaText(double area) { return QString::fromStdString(numberToText(area)); }

// The step an edit of a column makes on the undo stack.
QString stepText(int column)
{
    switch (column) {
    case NameColumn: return QStringLiteral("Elevation Name");
    case OrientationColumn: return QStringLiteral("Elevation Orientation");
    case FacadeColumn: return QStringLiteral("Façade Area");
    default: return QStringLiteral("Floor Area");
    }
}

}  // namespace

namespace building {

// The default case takes both area columns, and would take the brief column for a floor area too;
// setData turns that column away before calling this. The orientation and area checks use the same
// readers as storeCell, so a text that passes here can be stored there.
std::optional<QString> cellProblem(int column, const QString& shownName, const QString& text)
{
    switch (column) {
    case NameColumn:
        if (text.trimmed().isEmpty())
            return QStringLiteral("%1 has no name.").arg(shownName);
        return std::nullopt;
    case OrientationColumn:
        if (!orientationCode(text.toStdString()))
            return QStringLiteral("%1: the orientation \"%2\" is none of the eight.").arg(shownName, text);
        return std::nullopt;
    default:
        if (!readArea(text)) {
            const QString what = column == FacadeColumn ? QStringLiteral("façade area") : QStringLiteral("floor area");
            return QStringLiteral("%1: the %2 \"%3\" is not a number of m² above zero.").arg(shownName, what, text);
        }
        return std::nullopt;
    }
}

bool setOrderAndPrices(ProjectModel& model, const BuildingInputs& choices)
{
    // Checked before the edit starts, so refused prices leave the project untouched. Choices
    // without energy prices pass.
    if (choices.energy && !isValidEnergy(*choices.energy))
        return false;
    model.edit(
        QStringLiteral("Building Totals and Prices"),
        [&](Project& project) {
            // Without a building there is nowhere to keep the choices, and the result is still
            // true: it tells that the prices were accepted.
            if (!project.building)
                return;
            project.building->by = choices.by;
            project.building->byLife = choices.byLife;
            project.building->byOwn = choices.byOwn;
            project.building->energy = choices.energy;
        },
        BuildingMergeKey);
    return true;
}

}  // namespace building

// elevations() reads m_model, so m_model must stay declared before m_rows in the class for this
// initialiser to work.
ElevationTableModel::ElevationTableModel(ProjectModel& model, QObject* parent)
    : QAbstractTableModel(parent), m_model(model), m_rows(int(elevations().size()))
{
    connect(&m_model, &ProjectModel::buildingChanged, this, &ElevationTableModel::followBuilding);
}

const std::vector<Elevation>& ElevationTableModel::elevations() const
{
    const std::optional<BuildingInputs>& building = m_model.project().building;
    return building ? building->elevations : NoElevations;
}

int ElevationTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int ElevationTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ElevationColumnCount;
}

QString ElevationTableModel::valueText(int row, int column) const
{
    const Elevation& e = elevations()[std::size_t(row)];
    switch (column) {
    case NameColumn: return QString::fromStdString(e.name);
    case OrientationColumn: return utf8Text(orientationName(e.orientation));
    case FacadeColumn: return areaText(e.facadeArea);
    case FloorColumn: return areaText(e.floorArea);
    default: return briefSummary(e.brief);
    }
}

QString ElevationTableModel::shownName(int row) const
{
    const QString name = QString::fromStdString(elevations()[std::size_t(row)].name);
    // Rows are counted from 1 for the reader: a nameless elevation in row 0 is called "Row 1".
    return name.isEmpty() ? QStringLiteral("Row %1").arg(row + 1) : name;
}

const ElevationTableModel::Refusal* ElevationTableModel::refusalAt(int row, int column) const
{
    const auto found = std::find_if(m_refusals.begin(), m_refusals.end(),
                                    [&](const Refusal& r) { return r.row == row && r.column == column; });
    return found == m_refusals.end() ? nullptr : &*found;
}

bool ElevationTableModel::dropRefusal(int row, int column)
{
    return std::erase_if(m_refusals, [&](const Refusal& r) { return r.row == row && r.column == column; }) > 0;
}

QVariant ElevationTableModel::data(const QModelIndex& index, int role) const
{
    // Both counts are checked because they can differ for a moment: after the model has lost an
    // elevation and before followBuilding has run, m_rows is still the old count and the row would
    // lie past the end of the vector.
    if (!index.isValid() || index.row() >= m_rows || index.row() >= int(elevations().size()))
        return {};
    if (index.column() == BriefColumn && role == Qt::ToolTipRole)
        return valueText(index.row(), BriefColumn);  // whole, where the cell cuts it
    const Refusal* refused = refusalAt(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    // A refused text also comes back for editing, so the user corrects what was typed instead of
    // starting from the stored value.
    case Qt::EditRole: return refused ? refused->text : valueText(index.row(), index.column());
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // Only a refused area is marked in its cell; a blank name says so
        // below the table.
        return refused && index.column() >= FacadeColumn ? refused->problem : QVariant();
    case Qt::DecorationRole:
        return refused && index.column() >= FacadeColumn && !m_warning.isNull() ? QVariant(m_warning) : QVariant();
    default: return {};
    }
}

QVariant ElevationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const std::array<QString, ElevationColumnCount> titles = {
        QStringLiteral("Name"), QStringLiteral("Orientation"), QStringLiteral("Façade area (m²)"),
        QStringLiteral("Floor area (m²)"), QStringLiteral("Brief")};
    return section >= 0 && section < ElevationColumnCount ? titles[std::size_t(section)] : QVariant();
}

Qt::ItemFlags ElevationTableModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == BriefColumn ? flags : flags | Qt::ItemIsEditable;
}

bool ElevationTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows || index.column() == BriefColumn)
        return false;
    const int row = index.row();
    const int column = index.column();
    const QString text = value.toString();
    if (const std::optional<QString> problem = cellProblem(column, shownName(row), text)) {
        // The earlier refusal goes first, so a cell has at most one and refusalAt finds the latest
        // text. The building's present value is recorded with the new one, for followBuilding to
        // compare later.
        dropRefusal(row, column);
        m_refusals.push_back({row, column, text, *problem, valueText(row, column)});
        emit dataChanged(index, index);
        emit problemsChanged();
        return false;
    }
    // Done before storing and announced here, so the mark disappears even when the text typed
    // gives the value the building already has and nothing else would refresh the cell.
    if (dropRefusal(row, column)) {
        emit dataChanged(index, index);
        emit problemsChanged();
    }
    storeCell(row, column, text);
    return true;
}

// Expects a text that cellProblem has passed: the orientation and area readers are dereferenced
// unchecked, and the building and row must exist.
void ElevationTableModel::storeCell(int row, int column, const QString& text)
{
    m_model.edit(stepText(column), [&](Project& project) {
        Elevation& e = project.building->elevations[std::size_t(row)];
        switch (column) {
        case NameColumn: e.name = text.trimmed().toStdString(); break;
        case OrientationColumn: e.orientation = *orientationCode(text.toStdString()); break;
        case FacadeColumn: e.facadeArea = *readArea(text); break;
        default: e.floorArea = *readArea(text); break;
        }
    });
}

void ElevationTableModel::addElevation(const BuildingInputs& fresh)
{
    const int r = int(elevations().size());
    if (r >= MaxElevations)
        return;
    m_model.edit(QStringLiteral("Add Elevation"), [&](Project& project) {
        // The first elevation creates the building, taking order and prices from `fresh`; an
        // existing building keeps its own.
        if (!project.building)
            project.building = BuildingInputs{{}, fresh.by, fresh.energy, fresh.byLife, fresh.byOwn};
        // The orientation code runs 1, 3, 5, 7 and starts again: with four rows present, r is 4,
        // so the new row is "Elevation 5" with code 1 + 2 * 0 = 1.
        project.building->elevations.push_back(
            {QStringLiteral("Elevation %1").arg(r + 1).toStdString(), 1 + 2 * (r % 4), 100.0, 400.0});
        // A decision gives one option per elevation: it no longer fits.
        project.decision.reset();
    });
}

void ElevationTableModel::removeElevation(int row)
{
    if (row < 0 || row >= int(elevations().size()))
        return;
    // The refused texts of the rows below move up with them.
    std::erase_if(m_refusals, [row](const Refusal& r) { return r.row == row; });
    // With row 1 removed, a refusal in row 3 becomes one in row 2. This has to come before the
    // edit, because followBuilding compares each refusal with the value now at its row and would
    // drop one that still pointed at its old place.
    for (Refusal& r : m_refusals)
        r.row -= r.row > row ? 1 : 0;
    m_model.edit(QStringLiteral("Remove Elevation"), [row](Project& project) {
        project.building->elevations.erase(project.building->elevations.begin() + row);
        // A building of no elevations is none; a decision gives one option
        // per elevation and no longer fits.
        if (project.building->elevations.empty())
            project.building.reset();
        project.decision.reset();
    });
    emit problemsChanged();
}

// The building changed, by this table or another way (undo, another
// project): a refused text stays while the value it would replace does,
// and the views are told of the rows as they are.
void ElevationTableModel::followBuilding()
{
    const int rows = int(elevations().size());
    // The row test comes first, so valueText isn't asked for a row that is gone. Example: "abc"
    // typed over a floor area of 400 is kept with "400"; renaming the elevation leaves it
    // standing, while an undo that makes the area 350 drops it.
    const auto stale = [&](const Refusal& r) { return r.row >= rows || valueText(r.row, r.column) != r.replaced; };
    const bool problemsGo = std::erase_if(m_refusals, stale) > 0;
    // A changed row count resets the views, and m_rows moves only between the begin and end calls,
    // so rowCount agrees with what the views were told. With the count unchanged, all cells are
    // announced as changed; an empty table has no valid index to announce.
    if (rows != m_rows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else if (rows > 0) {
        emit dataChanged(index(0, 0), index(rows - 1, ElevationColumnCount - 1));
    }
    if (problemsGo)
        emit problemsChanged();
}

QStringList ElevationTableModel::problems() const
{
    // Sorts pointers, leaving m_refusals in the order of typing; problems are listed by row, then
    // by column.
    std::vector<const Refusal*> ordered;
    for (const Refusal& r : m_refusals)
        ordered.push_back(&r);
    std::sort(ordered.begin(), ordered.end(), [](const Refusal* a, const Refusal* b) {
        return std::pair(a->row, a->column) < std::pair(b->row, b->column);
    });
    QStringList texts;
    for (const Refusal* r : ordered)
        texts << r->problem;
    if (!texts.isEmpty())
        texts << QStringLiteral("The results are those of the building before this change.");
    return texts;
}

}  // namespace vitrana
