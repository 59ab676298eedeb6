#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QStringList>

namespace vitrana::documents {

// A plain grouped bar chart drawn straight onto a page: one group per
// category, one bar per series, with a legend and a value scale.
struct BarChart {
    QString title;
    QStringList categories;
    QStringList series;
    QList<QList<double>> values;  // [series][category]
    QList<QColor> colours;
    QString valueAxisTitle;
};

void paintBarChart(QPainter& painter, const QRectF& area, const BarChart& chart);

}  // namespace vitrana::documents
