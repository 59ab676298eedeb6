/*
 * Fills the trade-offs table, sorts it and exports it as CSV. Each cell holds a text to show and,
 * under SortRole, a value that sorting and the figures' export read instead. Column positions tie
 * the functions together: headers and optionRow must list the same columns in the same order, and
 * tradeOffsCsv relies on that order too.
 */
#include "TradeOffsTable.h"

#include "CsvText.h"
#include "NumberText.h"

#include <QStandardItemModel>

#include <limits>

namespace vitrana {
namespace {

QStandardItem* cell(const QString& text, const QVariant& sortKey)
{
    auto* item = new QStandardItem(text);
    item->setData(sortKey, SortRole);
    if (text.isEmpty())  // a screen reader says "none" rather than nothing
        item->setData(QStringLiteral("none"), Qt::AccessibleTextRole);
    item->setEditable(false);
    return item;
}

// A figure with the catalogue's decimals, aligned on the right; sorted and
// exported by its value.
QStandardItem* figureCell(const Criterion& figure, double value)
{
    QStandardItem* item = cell(QString::number(value, 'f', figure.decimals), value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QStringList headers(const std::vector<Criterion>& figures, const Criterion& up)
{
    // Labels go to the columns by position, so a column added here must be added at the same place
    // in optionRow, and the column constants moved with it.
    QStringList names = {QStringLiteral("Option"), QStringLiteral("Status"), QStringLiteral("Failures"),
                         QStringLiteral("Front of cost and ") + QString::fromUtf8(up.label).toLower()};
    for (const Criterion& figure : figures) {
        // The header keeps the unit up to its first space: "£/m² façade area" becomes "£/m²". A
        // unit without a space is kept whole, as find then returns npos.
        const std::string_view unit = figure.unit;
        names << QString::fromUtf8(figure.label) + QStringLiteral(" (")
                     + QString::fromUtf8(unit.substr(0, unit.find(' '))) + QLatin1Char(')');
    }
    names << QStringLiteral("Name");
    return names;
}

QString frontText(const FrontMember* member)
{
    if (!member)
        return QStringLiteral("not compared");
    return member->dominatedBy
               ? QStringLiteral("beaten by ") + QString::fromStdString(resultEntry(*member->dominatedBy))
               : QStringLiteral("on the front");
}

// Sorts on the front first, then by the option that beats one, then those
// not compared.
int frontSortKey(const FrontMember* member)
{
    // An option on the front gets 0, one beaten by option 12 gets 12, and one without a front
    // member the largest int.
    return member ? member->dominatedBy.value_or(0) : std::numeric_limits<int>::max();
}

QList<QStandardItem*> optionRow(const FacadeDataset& d, const std::vector<Criterion>& figures,
                                const TradeOffsContent& content, int option)
{
    const OptionStatus status = content.status(option);
    // The first cell's sort key is the option number itself, which optionOfRow reads back to
    // identify the row.
    QStandardItem* entry = cell(QString::fromStdString(resultEntry(option)), option);
    entry->setToolTip(QString::fromStdString(d.optionName(option)));
    const FrontMember* member = content.frontMember(option);
    const QString failures = QString::fromStdString(content.failuresText(option));
    QList<QStandardItem*> row = {entry, cell(QString::fromUtf8(statusText(status)), static_cast<int>(status)),
                                 cell(failures, failures), cell(frontText(member), frontSortKey(member))};
    for (const Criterion& figure : figures)
        row << figureCell(figure, figure.valueOf(d, option, content.orientation));
    const QString name = QString::fromStdString(d.optionName(option));
    row << cell(name, name);
    return row;
}

}  // namespace

void fillTradeOffsTable(QStandardItemModel& model, const FacadeDataset& dataset, const TradeOffsContent& content)
{
    // Clearing the model drops its header labels as well as its rows, so they are set again on
    // each fill.
    model.clear();
    const std::vector<Criterion> figures = tradeOffsFigures(dataset);
    model.setHorizontalHeaderLabels(headers(figures, content.up));
    for (int option : dataset.optionNumbers())
        model.appendRow(optionRow(dataset, figures, content, option));
}

bool TradeOffsSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(SortRole);
    const QVariant b = right.data(SortRole);
    // Values that differ are left to the base class, which compares by the proxy's sortRole; that
    // has to be SortRole for both comparisons to agree.
    if (QVariant::compare(a, b) != QPartialOrdering::Equivalent)
        return QSortFilterProxyModel::lessThan(left, right);
    const int first = optionOfRow(*sourceModel(), left.row());
    const int second = optionOfRow(*sourceModel(), right.row());
    // For a descending sort the proxy calls lessThan with the two rows swapped, so the tie-break
    // is turned round to cancel that. With options 3 and 7 equal, it asks about 7 and 3, gets true
    // from 7 > 3, and puts 3 first.
    return sortOrder() == Qt::AscendingOrder ? first < second : first > second;
}

int optionOfRow(const QAbstractItemModel& model, int row) { return model.index(row, 0).data(SortRole).toInt(); }

int nameColumn(const QAbstractItemModel& model) { return model.columnCount() - 1; }

std::string tradeOffsCsv(const QAbstractItemModel& model, const FacadeDataset& dataset)
{
    std::string csv = "option,entry,name,status,failures,front";
    // The header takes its figures from the list that filled the model, so the dataset passed in
    // must be the one the table was filled from.
    for (const Criterion& figure : tradeOffsFigures(dataset))
        csv += "," + csvField(std::string(figure.field) + " (" + criterionUnit(figure, dataset) + ")");
    csv += '\n';
    for (int row = 0; row < model.rowCount(); ++row) {
        const int option = optionOfRow(model, row);
        csv += std::to_string(option) + "," + resultEntry(option) + "," + csvField(dataset.optionName(option));
        for (int column = StatusColumn; column < FirstFigureColumn; ++column)
            csv += "," + csvField(model.index(row, column).data().toString().toStdString());
        // Figures are exported from SortRole, since the shown text is rounded. The loop stops
        // before the name column, already written as the third field.
        for (int column = FirstFigureColumn; column < nameColumn(model); ++column)
            csv += "," + numberToText(model.index(row, column).data(SortRole).toDouble());
        csv += '\n';
    }
    return csv;
}

}  // namespace vitrana
