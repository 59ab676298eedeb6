/*
 * Holds the trade-offs table's rows and figures, orders them, and writes them out as CSV. show()
 * takes a copy of what the cells need from the content, and data() then makes texts and sort keys
 * from that copy as views ask. Sorting and export both work through SortRole, which gives the bare
 * value behind a cell's text. The columns depend on the dataset's figures, so the name column is
 * found from the column count rather than from a constant.
 */
#include "analysis/tradeoffs/TradeOffsTable.h"

#include "core/selection/CsvText.h"
#include "core/selection/NumberText.h"

#include <limits>

namespace vitrana {
namespace {

QStringList headers(const std::vector<Criterion>& figures, const TradeOffsContent& content)
{
    QStringList names = {
        QStringLiteral("Option"), QStringLiteral("Status"), QStringLiteral("Failures"),
        QStringLiteral("Front of %1 and %2")
            .arg(QString::fromStdString(content.acrossName()), QString::fromUtf8(content.up.label).toLower())};
    for (const Criterion& figure : figures) {
        // The unit is cut at its first space to keep the heading narrow: "£/m² façade area"
        // becomes "£/m²". A unit without a space is kept whole.
        const std::string_view unit = figure.unit;
        names << QString::fromUtf8(figure.label) + QStringLiteral(" (")
                     + QString::fromUtf8(unit.substr(0, unit.find(' '))) + QLatin1Char(')');
    }
    names << QStringLiteral("Name");
    return names;
}

}  // namespace

void TradeOffsTableModel::show(const FacadeDataset& dataset, const TradeOffsContent& content)
{
    // The number of columns may change along with the rows, so the whole model is reset. Views
    // must not read it between the two reset calls, while headers, rows and values do not yet
    // match.
    beginResetModel();
    m_figures = tradeOffsFigures(dataset);
    m_headers = headers(m_figures, content);
    m_rows.clear();
    m_values.clear();
    for (int option : dataset.optionNumbers()) {
        const FrontMember* member = content.frontMember(option);
        m_rows.push_back(
            {option, content.status(option), member != nullptr, member ? member->dominatedBy : std::nullopt,
             QString::fromStdString(content.failuresText(option)), QString::fromStdString(dataset.optionName(option))});
        // Appends in the order of m_figures, the layout figure() relies on to find a value again.
        for (const Criterion& figure : m_figures)
            m_values.push_back(figure.valueOf(dataset, option, content.orientation));
    }
    endResetModel();
}

int TradeOffsTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int TradeOffsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

double TradeOffsTableModel::figure(int row, int column) const
{
    // With eight figures, row 2 and column 5 give 2 * 8 + (5 - 4) = 17.
    return m_values[std::size_t(row) * m_figures.size() + std::size_t(column - FirstFigureColumn)];
}

QString TradeOffsTableModel::text(int row, int column) const
{
    const Row& shown = m_rows[std::size_t(row)];
    switch (column) {
    case 0: return QString::fromStdString(resultEntry(shown.option));
    case StatusColumn: return QString::fromUtf8(statusText(shown.status));
    case FailuresColumn: return shown.failures;
    case FrontColumn:
        if (!shown.compared)
            return QStringLiteral("not compared");
        return shown.beatenBy ? QStringLiteral("beaten by ") + QString::fromStdString(resultEntry(*shown.beatenBy))
                              : QStringLiteral("on the front");
    default: break;
    }
    // The name column must be ruled out before m_figures is indexed, as it lies one past the last
    // figure.
    if (column == nameColumn(*this))
        return shown.name;
    const Criterion& figured = m_figures[std::size_t(column - FirstFigureColumn)];
    return QString::number(figure(row, column), 'f', figured.decimals);
}

// The front sorts those on it first, then by the option that beats one,
// then those not compared.
QVariant TradeOffsTableModel::sortKey(int row, int column) const
{
    const Row& shown = m_rows[std::size_t(row)];
    switch (column) {
    case 0: return shown.option;
    case StatusColumn: return static_cast<int>(shown.status);
    case FailuresColumn: return shown.failures;
    // On the front gives 0, beaten by option 12 gives 12, and not compared gives the largest int.
    case FrontColumn: return shown.compared ? shown.beatenBy.value_or(0) : std::numeric_limits<int>::max();
    default: break;
    }
    if (column == nameColumn(*this))
        return shown.name;
    return figure(row, column);
}

QVariant TradeOffsTableModel::data(const QModelIndex& index, int role) const
{
    // An index that is invalid or out of range gets an empty value here, so the code below can
    // index the rows without checks.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text(row, column);
    case SortRole: return sortKey(row, column);
    case Qt::ToolTipRole: return column == 0 ? QVariant(m_rows[std::size_t(row)].name) : QVariant();
    case Qt::TextAlignmentRole:
        return column >= FirstFigureColumn && column < nameColumn(*this)
                   ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                   : QVariant();
    // A screen reader says "none" rather than nothing.
    case Qt::AccessibleTextRole: return text(row, column).isEmpty() ? QVariant(QStringLiteral("none")) : QVariant();
    default: return {};
    }
}

QVariant TradeOffsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool TradeOffsSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(SortRole);
    const QVariant b = right.data(SortRole);
    // The base class compares by the proxy's own sort role, so that must be set to SortRole for
    // both comparisons to look at the same values.
    if (QVariant::compare(a, b) != QPartialOrdering::Equivalent)
        return QSortFilterProxyModel::lessThan(left, right);
    const int first = optionOfRow(*sourceModel(), left.row());
    const int second = optionOfRow(*sourceModel(), right.row());
    // For a descending sort the base class asks with the two sides swapped, so the test is turned
    // round as well. Of options 3 and 7 with equal values, 3 comes first in both directions.
    return sortOrder() == Qt::AscendingOrder ? first < second : first > second;
}

// Column 0's sort key is the bare option number, and a proxy passes the role on to its source, so
// this works on either model.
int optionOfRow(const QAbstractItemModel& model, int row) { return model.index(row, 0).data(SortRole).toInt(); }

// Gives -1 for a model that has no columns yet.
int nameColumn(const QAbstractItemModel& model) { return model.columnCount() - 1; }

// The header comes from the dataset and the cells from the model, so the dataset must be the one
// the model was last filled from; otherwise headings and figures would not line up.
std::string tradeOffsCsv(const QAbstractItemModel& model, const FacadeDataset& dataset)
{
    std::string csv = "option,entry,name,status,failures,front";
    for (const Criterion& figure : tradeOffsFigures(dataset))
        csv += "," + csvField(std::string(figure.field) + " (" + criterionUnit(figure, dataset) + ")");
    csv += '\n';
    for (int row = 0; row < model.rowCount(); ++row) {
        const int option = optionOfRow(model, row);
        csv += std::to_string(option) + "," + resultEntry(option) + "," + csvField(dataset.optionName(option));
        for (int column = StatusColumn; column < FirstFigureColumn; ++column)
            csv += "," + csvField(model.index(row, column).data().toString().toStdString());
        // Takes the number itself rather than the cell's text, which is rounded to the figure's
        // decimals.
        for (int column = FirstFigureColumn; column < nameColumn(model); ++column)
            csv += "," + numberToText(model.index(row, column).data(SortRole).toDouble());
        csv += '\n';
    }
    return csv;
}

}  // namespace vitrana
