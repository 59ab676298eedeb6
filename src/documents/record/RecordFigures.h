#pragma once

#include "resources/Palette.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace vitrana::documents {

// Each shortlisted option's colour and line, by its place on the list, are
// the palette's (resources/Palette.h), as in the Compare window.
// A row of keys: each option's line in its colour, then its name.
void paintOptionKey(QPainter& painter, const QRectF& area, const QStringList& names);

// A radar of options: one axis per figure, each scaled from the worst
// figure at its centre to the best at its rim; one closed line per option.
struct RadarAxis {
    QString label;
    QString scale;  // what the centre and the rim stand for
};
struct Radar {
    QList<RadarAxis> axes;
    // [option][axis]: from 0 (the worst) to 1 (the best).
    QList<QList<double>> reach;
};
void paintRadar(QPainter& painter, const QRectF& area, const Radar& radar);

// A small line chart: one line per option across the categories, on a
// scale fitted to the values.
struct LineChart {
    QString title;
    QStringList categories;
    QList<QList<double>> values;  // [option][category]
};
void paintLineChart(QPainter& painter, const QRectF& area, const LineChart& chart);

}  // namespace vitrana::documents
