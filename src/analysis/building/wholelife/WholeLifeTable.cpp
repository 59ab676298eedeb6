/*
 * Turns an appraised building into one row per system and serves those rows to Qt views and to a
 * CSV export. lifeSystems() moves the appraisals into LifeSystem rows, show() hands them to the
 * model, and data() and csv() then read their figures through columnValue(), so screen, sort order
 * and file rest on the same numbers. The column enum ties the parts together: the headings, the
 * switch in columnValue() and the CSV loop all follow its order. The list of inputs taken as 0
 * belongs to the whole table and repeats on every row.
 */
#include "analysis/building/wholelife/WholeLifeTable.h"

#include "analysis/building/BuildingTables.h"
#include "core/selection/CsvText.h"
#include "core/selection/NumberText.h"

#include <QHeaderView>
#include <QTableView>

#include <array>
#include <cmath>
#include <limits>

namespace vitrana {
namespace {

QString optionName(int option) { return QStringLiteral("Option %1").arg(option); }

// csv() looks for exactly this ", " separator to turn it into ";", so the two must change
// together.
QString notStatedText(const std::vector<std::string>& notStated)
{
    QStringList keys;
    for (const std::string& key : notStated)
        keys << QString::fromStdString(key);
    return keys.join(QStringLiteral(", "));
}

// The figure of a column: kgCO2e, £ or years; infinity for never, which
// sorts after every year.
double columnValue(const LifeAppraisal& a, int column)
{
    const LifeTotals& t = a.totals;
    const auto years = [](const std::optional<int>& y) {
        return y ? double(*y) : std::numeric_limits<double>::infinity();
    };
    // The two text columns have no figure and would fall to the default; data() returns before
    // asking for them and csv() loops only over the columns between them.
    switch (column) {
    case WholeLifeTableModel::A1A3Column: return t.a1a3;
    case WholeLifeTableModel::B4Column: return t.b4;
    case WholeLifeTableModel::B6Column: return t.b6;
    case WholeLifeTableModel::CColumn: return t.c;
    case WholeLifeTableModel::WholeLifeCarbonColumn: return t.wholeLifeCarbon();
    case WholeLifeTableModel::PerFloorColumn: return t.wholeLifeCarbonPerFloorArea();
    case WholeLifeTableModel::LifeCycleCostColumn: return t.lifeCycleCost();
    case WholeLifeTableModel::DeltaCostColumn: return a.deltaLifeCycleCost;
    case WholeLifeTableModel::DeltaCarbonColumn: return a.deltaWholeLifeCarbon;
    case WholeLifeTableModel::DiscountedPaybackColumn: return years(a.paybacks.discounted);
    case WholeLifeTableModel::CarbonPaybackColumn: return years(a.paybacks.carbon);
    default: return 0.0;
    }
}

// Indexed by column, so the order must match the enum. A missing last entry would still compile,
// as a null pointer.
constexpr std::array<const char*, WholeLifeTableModel::ColumnCount> Headings = {"System",
                                                                                "A1–A3 kgCO2e",
                                                                                "B4 kgCO2e",
                                                                                "B6 kgCO2e",
                                                                                "C kgCO2e",
                                                                                "Whole-life carbon kgCO2e",
                                                                                "kgCO2e per m² floor",
                                                                                "Life-cycle cost £",
                                                                                "ΔLCC £",
                                                                                "ΔWLC kgCO2e",
                                                                                "Discounted payback years",
                                                                                "Carbon payback years",
                                                                                "Taken as 0"};

}  // namespace

// The table must already have its model, which is read here without a check. Widths are set once
// from the present rows, so new contents need another call.
void fitLifeColumns(QTableView* table)
{
    constexpr int SampledRows = 100;
    QHeaderView* header = table->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    const QFontMetrics headings = header->fontMetrics();
    const QFontMetrics cells = table->fontMetrics();
    const QAbstractItemModel* model = table->model();
    const int rows = std::min(model->rowCount(), SampledRows);
    for (int c = 0; c < model->columnCount(); ++c) {
        int widest = 0;
        // A wrapped heading breaks at its blanks, so it needs only its longest word's width:
        // "Discounted payback years" is measured as three words, not as one line.
        for (const QString& word : model->headerData(c, Qt::Horizontal).toString().split(QLatin1Char(' ')))
            widest = std::max(widest, headings.horizontalAdvance(word));
        for (int r = 0; r < rows; ++r)
            widest = std::max(widest, cells.horizontalAdvance(model->index(r, c).data().toString()));
        table->setColumnWidth(c, widest + 2 * headings.averageCharWidth() + 8);
    }
    // Room for four lines, enough for "kgCO2e per m² floor" with each word on its own line.
    header->setMinimumHeight(4 * headings.lineSpacing() + 8);
}

QString paybackText(const std::optional<int>& years)
{
    return years ? QString::number(*years) : QStringLiteral("never");
}

std::vector<LifeSystem> lifeSystems(AppraisedBuilding&& building)
{
    std::vector<LifeSystem> systems;
    systems.reserve(building.singleSystems.size() + 1);
    for (std::size_t i = 0; i < building.singleSystems.size(); ++i) {
        // The appraisals and the assessment's single systems are matched by position, so both
        // lists must keep the same order and length.
        const int option = building.assessment.singleSystems[i].option;
        const std::size_t count = building.singleSystems[i].elevations.size();
        // A single system uses one option throughout: option 7 on three elevations gives {7, 7,
        // 7}.
        systems.push_back({optionName(option), std::vector<int>(count, option), std::move(building.singleSystems[i])});
    }
    if (building.perElevation) {
        std::vector<int> options;
        // Each choice is read unchecked, which relies on building.perElevation being set only when
        // every elevation has a choice.
        for (const std::optional<int>& choice : building.assessment.perElevation.choices)
            options.push_back(*choice);
        QStringList names;
        for (int option : options)
            names << QString::number(option);
        // Options 3, 5 and 3 give "Best per elevation (3, 5, 3)", one number per elevation with
        // repeats kept.
        systems.push_back({QStringLiteral("Best per elevation (%1)").arg(names.join(QStringLiteral(", "))), options,
                           std::move(*building.perElevation)});
    }
    return systems;
}

void WholeLifeTableModel::show(std::vector<LifeSystem> systems, std::vector<std::string> notStated)
{
    // The reset makes views and proxies drop their indexes. Pointers into systems() taken earlier
    // must be dropped too, since the old rows are replaced.
    beginResetModel();
    m_systems = std::move(systems);
    m_notStated = std::move(notStated);
    endResetModel();
}

int WholeLifeTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_systems.size());
}

int WholeLifeTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant WholeLifeTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const LifeSystem& system = m_systems[std::size_t(index.row())];
    const LifeAppraisal& a = system.appraisal.building;
    const int column = index.column();
    if (column == SystemColumn)
        return role == Qt::DisplayRole || role == Qt::UserRole ? QVariant(system.name) : QVariant();
    if (column == NotStatedColumn)
        return role == Qt::DisplayRole || role == Qt::UserRole ? QVariant(notStatedText(m_notStated)) : QVariant();
    const double value = columnValue(a, column);
    switch (role) {
    case Qt::DisplayRole:
        // The paybacks are worded from the optional itself, so the infinity that stands for never
        // is not formatted as a number.
        if (column == DiscountedPaybackColumn)
            return paybackText(a.paybacks.discounted);
        if (column == CarbonPaybackColumn)
            return paybackText(a.paybacks.carbon);
        return building::figureText(value, 0, column == DeltaCostColumn || column == DeltaCarbonColumn);
    // The bare number, since sorting the display text would put "1000" before "200".
    case Qt::UserRole: return value;
    case Qt::TextAlignmentRole: return int(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant WholeLifeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromUtf8(Headings[std::size_t(section)]);
}

std::string WholeLifeTableModel::csv() const
{
    // The columns of building --appraisal's CSV, after the system's name.
    std::string text = "system";
    // These keys head the columns written below, so their number and order must match the enum
    // from A1A3Column to NotStatedColumn.
    for (std::string_view key : lifeFieldKeys())
        text += "," + std::string(key);
    text += "\n";
    // Rows go out in the model's own order, whatever sorting a proxy applies on screen.
    for (const LifeSystem& system : m_systems) {
        const LifeAppraisal& a = system.appraisal.building;
        text += csvField(system.name.toStdString());
        for (int c = A1A3Column; c < NotStatedColumn; ++c) {
            // A payback that never comes is infinite here and leaves its field empty, while 0
            // years is still written as a figure.
            const double value = columnValue(a, c);
            text += "," + (std::isfinite(value) ? roundedFigureText(value) : std::string());
        }
        text += ","
                + csvField(notStatedText(m_notStated).replace(QStringLiteral(", "), QStringLiteral(";")).toStdString())
                + "\n";
    }
    return text;
}

}  // namespace vitrana
