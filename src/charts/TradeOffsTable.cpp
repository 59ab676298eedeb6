#include "TradeOffsTable.h"

#include "Catalogue.h"
#include "CsvText.h"
#include "NumberText.h"

#include <QStandardItemModel>

#include <array>

namespace vitrana {
namespace {

constexpr std::array<Objective, ObjectiveCount> FigureColumns = {
    Objective::Cost,          Objective::PeakHeating,   Objective::PeakCooling, Objective::PeakSolar,
    Objective::AnnualHeating, Objective::AnnualCooling, Objective::AnnualTotal, Objective::Daylight};

QStandardItem* cell(const QString& text, const QVariant& sortKey)
{
    auto* item = new QStandardItem(text);
    item->setData(sortKey, SortRole);
    if (text.isEmpty())  // a screen reader says "none" rather than nothing
        item->setData(QStringLiteral("none"), Qt::AccessibleTextRole);
    item->setEditable(false);
    return item;
}

QStringList headers(Objective up)
{
    QStringList names = {QStringLiteral("Option"), QStringLiteral("Status"), QStringLiteral("Failures"),
                         QStringLiteral("Front of cost and ") + QString::fromUtf8(objectiveLabel(up)).toLower()};
    for (Objective objective : FigureColumns) {
        const std::string_view unit = ObjectiveUnits[objectiveIndex(objective)];
        names << QString::fromUtf8(objectiveLabel(objective)) + QStringLiteral(" (")
                     + QString::fromUtf8(unit.substr(0, unit.find(' '))) + QLatin1Char(')');
    }
    return names;
}

QString frontText(const FrontMember& member)
{
    return member.dominatedBy ? QStringLiteral("beaten by ") + QString::fromStdString(resultEntry(*member.dominatedBy))
                              : QStringLiteral("on the front");
}

QList<QStandardItem*> optionRow(const FacadeDataset& d, const TradeOffsContent& content, int option)
{
    const OptionStatus status = content.status(option);
    QStandardItem* entry = cell(QString::fromStdString(resultEntry(option)), option);
    entry->setToolTip(QString::fromUtf8(catalogueEntry(option).name));
    const FrontMember& member = content.frontMember(option);
    const QString failures = QString::fromStdString(content.failuresText(option));
    QList<QStandardItem*> row = {entry, cell(QString::fromUtf8(statusText(status)), static_cast<int>(status)),
                                 cell(failures, failures), cell(frontText(member), member.dominatedBy.value_or(0))};
    for (Objective objective : FigureColumns) {
        const double value = objectiveValue(d, objective, option, content.orientation);
        row << cell(QString::fromStdString(numberToText(value)), value);
    }
    return row;
}

}  // namespace

void fillTradeOffsTable(QStandardItemModel& model, const FacadeDataset& dataset, const TradeOffsContent& content)
{
    model.clear();
    model.setHorizontalHeaderLabels(headers(content.up));
    for (int option = 1; option <= OptionCount; ++option)
        model.appendRow(optionRow(dataset, content, option));
}

int optionOfRow(const QAbstractItemModel& model, int row) { return model.index(row, 0).data(SortRole).toInt(); }

std::string tradeOffsCsv(const QAbstractItemModel& model)
{
    std::string csv = "option,entry,name,status,failures,front";
    for (Objective objective : FigureColumns)
        csv += "," + std::string(objectiveKey(objective));
    csv += '\n';
    for (int row = 0; row < model.rowCount(); ++row) {
        const int option = optionOfRow(model, row);
        csv += std::to_string(option) + "," + resultEntry(option) + "," + csvField(catalogueEntry(option).name);
        for (int column = 1; column < model.columnCount(); ++column)
            csv += "," + csvField(model.index(row, column).data().toString().toStdString());
        csv += '\n';
    }
    return csv;
}

}  // namespace vitrana
