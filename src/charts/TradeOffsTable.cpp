#include "TradeOffsTable.h"

#include "CsvText.h"
#include "NumberText.h"

#include <QStandardItemModel>

#include <array>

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

QStringList headers(const std::vector<Criterion>& figures, const Criterion& up)
{
    QStringList names = {QStringLiteral("Option"), QStringLiteral("Status"), QStringLiteral("Failures"),
                         QStringLiteral("Front of cost and ") + QString::fromUtf8(up.label).toLower()};
    for (const Criterion& figure : figures) {
        const std::string_view unit = figure.unit;
        names << QString::fromUtf8(figure.label) + QStringLiteral(" (")
                     + QString::fromUtf8(unit.substr(0, unit.find(' '))) + QLatin1Char(')');
    }
    return names;
}

QString frontText(const FrontMember& member)
{
    return member.dominatedBy ? QStringLiteral("beaten by ") + QString::fromStdString(resultEntry(*member.dominatedBy))
                              : QStringLiteral("on the front");
}

QList<QStandardItem*> optionRow(const FacadeDataset& d, const std::vector<Criterion>& figures,
                                const TradeOffsContent& content, int option)
{
    const OptionStatus status = content.status(option);
    QStandardItem* entry = cell(QString::fromStdString(resultEntry(option)), option);
    entry->setToolTip(QString::fromStdString(d.optionName(option)));
    const FrontMember& member = content.frontMember(option);
    const QString failures = QString::fromStdString(content.failuresText(option));
    QList<QStandardItem*> row = {entry, cell(QString::fromUtf8(statusText(status)), static_cast<int>(status)),
                                 cell(failures, failures), cell(frontText(member), member.dominatedBy.value_or(0))};
    for (const Criterion& figure : figures) {
        const double value = figure.valueOf(d, option, content.orientation);
        row << cell(QString::fromStdString(numberToText(value)), value);
    }
    return row;
}

}  // namespace

void fillTradeOffsTable(QStandardItemModel& model, const FacadeDataset& dataset, const TradeOffsContent& content)
{
    model.clear();
    const std::vector<Criterion> figures = tradeOffsFigures(dataset);
    model.setHorizontalHeaderLabels(headers(figures, content.up));
    for (int option : dataset.optionNumbers())
        model.appendRow(optionRow(dataset, figures, content, option));
}

int optionOfRow(const QAbstractItemModel& model, int row) { return model.index(row, 0).data(SortRole).toInt(); }

std::string tradeOffsCsv(const QAbstractItemModel& model, const FacadeDataset& dataset)
{
    std::string csv = "option,entry,name,status,failures,front";
    for (const Criterion& figure : tradeOffsFigures(dataset))
        csv += "," + std::string(figure.field);
    csv += '\n';
    for (int row = 0; row < model.rowCount(); ++row) {
        const int option = optionOfRow(model, row);
        csv += std::to_string(option) + "," + resultEntry(option) + "," + csvField(dataset.optionName(option));
        for (int column = 1; column < model.columnCount(); ++column)
            csv += "," + csvField(model.index(row, column).data().toString().toStdString());
        csv += '\n';
    }
    return csv;
}

}  // namespace vitrana
