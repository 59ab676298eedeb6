/*
 * Holds the results of single systems as a flat, read-only grid that a Qt view can show and sort.
 * show() replaces the whole content inside one model reset, and data() checks an index before
 * cell() works out its text, sort figure or alignment. The headers built in show() fix the number
 * of columns, so they must stay in step with the order in which cell() reads them.
 */
#include "analysis/building/SystemsTableModel.h"

#include "analysis/building/BuildingTables.h"

namespace vitrana {

using namespace building;

namespace {

enum SystemColumn { OptionColumn, NameColumn, FirstTotalColumn };

// A payback of never sorts after every figure.
constexpr double NeverSortsAs = 1e300;

}  // namespace

void SystemsTableModel::show(const FacadeDataset& dataset, const BuildingInputs& building,
                             std::vector<SingleSystem> systems)
{
    beginResetModel();
    m_columns = shownTotalColumns(dataset, building);
    m_systems = std::move(systems);
    // The names are looked up once here; m_names[i] belongs to m_systems[i], so the two must be
    // filled together.
    m_names.clear();
    for (const SingleSystem& s : m_systems)
        m_names.push_back(QString::fromStdString(dataset.optionName(s.option)));
    m_payback = building.energy.has_value();
    m_headers = QStringList{QStringLiteral("Option"), QStringLiteral("Name")};
    for (const BuildingTotalField& column : m_columns)
        m_headers << columnTitle(column);
    if (m_payback)
        m_headers << QStringLiteral("Payback (years)");
    endResetModel();
}

int SystemsTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_systems.size());
}

int SystemsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant SystemsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return {};
    return m_headers[section];
}

QVariant SystemsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    return cell(m_systems[std::size_t(index.row())], index.row(), index.column(), role);
}

QVariant SystemsTableModel::cell(const SingleSystem& system, int row, int column, int role) const
{
    if (column == NameColumn) {
        if (role == Qt::DisplayRole || role == Qt::UserRole)
            return m_names[std::size_t(row)];
        return {};
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    std::optional<double> value;
    QString text;
    // With three totals, columns 2 to 4 read them and column 5 gives 3, which is not below the
    // size, so it falls through to the payback; data() lets that column through only when show()
    // added its header. A total without a figure gives empty text and no sort value.
    if (column == OptionColumn) {
        value = system.option;
        text = optionText(system.option);
    } else if (const std::size_t total = std::size_t(column - FirstTotalColumn); total < m_columns.size()) {
        value = m_columns[total].read(system.totals);
        text = value ? figureText(*value, m_columns[total].decimals) : QString();
    } else {
        value = system.paybackYears.value_or(NeverSortsAs);
        text = system.paybackYears ? figureText(*system.paybackYears, 1)
                                   : QString::fromStdString(paybackYearsText(std::nullopt));
    }
    if (role == Qt::DisplayRole)
        return text;
    if (role == Qt::UserRole)
        return value ? QVariant(*value) : QVariant();
    return {};
}

}  // namespace vitrana
