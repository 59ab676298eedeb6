#pragma once

#include "core/selection/BuildingAssessment.h"

#include <QString>
#include <QStringList>
#include <QTableWidgetItem>

#include <vector>

class QTableView;
class QTableWidget;

namespace vitrana::building {

// The Building window's result tables: their cells, headings and totals.

// A cell that sorts by the number it holds, not by its text.
class NumberItem : public QTableWidgetItem {
public:
    NumberItem(double value, const QString& text) : QTableWidgetItem(text)
    {
        setData(Qt::UserRole, value);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

QString columnTitle(const BuildingTotalField& column);

QString optionText(int option);

QTableWidgetItem* textItem(const QString& text);

// A figure as the tables show it: rounded to its decimals, thousands
// separated, and signed when asked and above zero.
QString figureText(double value, int decimals, bool withSign = false);

QTableWidgetItem* figureItem(double value, int decimals, bool withSign = false);

QTableWidget* resultTable(const QString& name, const QString& accessible);
// Names a table of results and makes it read-only, selected by rows.
void setUpResultTable(QTableView* table, const QString& name, const QString& accessible);

void setHeaders(QTableWidget* table, const QStringList& headers);

// Columns as wide as their figures or their headings' longest word, the
// headings wrapped onto up to four lines, so that a table of long headings
// fits a narrower window.
void fitColumnsWrappingHeadings(QTableView* table);

void putTotals(QTableWidget* table, int row, int firstColumn, const std::vector<BuildingTotalField>& columns,
               const BuildingTotals& totals, bool withSign = false);

}  // namespace vitrana::building
