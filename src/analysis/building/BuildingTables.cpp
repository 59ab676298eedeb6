/*
 * Makes the read-only cells, headings and column widths of the result tables. A total goes from
 * putTotals through figureItem to figureText and ends as a NumberItem, which shows the rounded
 * text but holds the number as given. setHeaders empties a table, so it comes before the cells are
 * put in; fitColumnsWrappingHeadings measures the cells, so it comes after them.
 */
#include "analysis/building/BuildingTables.h"

#include "core/figures/QtText.h"
#include "core/selection/NumberText.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

namespace vitrana::building {

QString columnTitle(const BuildingTotalField& column)
{
    return utf8Text(column.label) + QStringLiteral(" (") + utf8Text(column.unit) + QLatin1Char(')');
}

QString optionText(int option) { return QString::fromStdString(resultEntry(option)); }

QTableWidgetItem* textItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Leaves out the editable flag, which a new item has by default.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QString figureText(double value, int decimals, bool withSign)
{
    // A value that would round to zero is made zero, so no "-0.0" or "+0.0" appears: with one
    // decimal the limit is 0.05, so -0.04 gives "0.0", and 0.06 gives "+0.1" when signed.
    const double shown = std::abs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    // Thousands separated, as a reader takes in money and energy (1,545,000).
    static const QLocale grouped(QLocale::English, QLocale::UnitedKingdom);
    const QString text = grouped.toString(shown, 'f', decimals);
    return withSign && shown > 0 ? QLatin1Char('+') + text : text;
}

QTableWidgetItem* figureItem(double value, int decimals, bool withSign)
{
    return new NumberItem(value, figureText(value, decimals, withSign));
}

QTableWidget* resultTable(const QString& name, const QString& accessible)
{
    auto* table = new QTableWidget;
    setUpResultTable(table, name, accessible);
    return table;
}

void setUpResultTable(QTableView* table, const QString& name, const QString& accessible)
{
    table->setObjectName(name);
    table->setAccessibleName(accessible);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    // Tab leaves the table for the next control; the arrow keys move between cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
}

void setHeaders(QTableWidget* table, const QStringList& headers)
{
    // Keeps the row count, so callers set the number of rows themselves.
    table->clear();
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
}

// Columns as wide as their figures or their headings' longest word, the
// headings wrapped onto as many lines as the longest needs (four at least),
// so that a table of long headings fits a narrower window and every heading
// shows whole.
void fitColumnsWrappingHeadings(QTableView* table)
{
    QHeaderView* header = table->horizontalHeader();
    const int alignment = Qt::AlignCenter | Qt::TextWordWrap;
    header->setDefaultAlignment(Qt::Alignment::fromInt(alignment));
    const QFontMetrics metrics = header->fontMetrics();
    const int padding = 2 * metrics.averageCharWidth() + 8;
    const QAbstractItemModel* cells = table->model();
    int tallest = 4 * metrics.lineSpacing();
    for (int c = 0; c < cells->columnCount(); ++c) {
        const QString heading = cells->headerData(c, Qt::Horizontal).toString();
        // With a longest word of 50 pixels, a widest cell of 62 and a padding of 20, the column
        // becomes 82 wide.
        int widest = 0;
        for (const QString& word : heading.split(QLatin1Char(' ')))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        for (int r = 0; r < cells->rowCount(); ++r)
            widest = std::max(widest, table->fontMetrics().horizontalAdvance(cells->index(r, c).data().toString()));
        table->setColumnWidth(c, widest + padding);
        // Measured without the padding, so the real column, being wider, needs no more lines than
        // this allows.
        tallest = std::max(tallest, metrics.boundingRect(QRect(0, 0, widest, 0), alignment, heading).height());
    }
    header->setMinimumHeight(tallest + 8);
}

void putTotals(QTableWidget* table, int row, int firstColumn, const std::vector<BuildingTotalField>& columns,
               const BuildingTotals& totals, bool withSign)
{
    // A total without a value gets a blank cell, not a zero.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::optional<double> value = columns[i].read(totals);
        table->setItem(row, firstColumn + int(i),
                       value ? figureItem(*value, columns[i].decimals, withSign) : textItem(QString()));
    }
}

}  // namespace vitrana::building
