#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QStringList>

namespace vitrana::documents {

// A plain grouped bar chart drawn straight onto a page: one group per
// category, one bar per series with its value above it, a legend and a
// value scale from 0 to a fixed maximum, so that charts drawn with the same
// maximum can be laid side by side.
struct BarChart {
    QString title;
    QStringList categories;
    QStringList series;
    QList<QList<double>> values;  // [series][category]
    QList<QColor> colours;
    QString valueAxisTitle;
    QString note;  // set right of the title
    double axisMaximum = 0;
    double axisStep = 0;
    int decimals = 1;
};

void paintBarChart(QPainter& painter, const QRectF& area, const BarChart& chart);

// A round step that splits 0..highest into about five parts, and the
// multiple of it at or above the highest value.
double niceStep(double highest);
double niceMaximum(double highest);

}  // namespace vitrana::documents
