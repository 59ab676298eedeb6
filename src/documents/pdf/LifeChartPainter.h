#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QStringList>

#include <optional>

namespace vitrana::documents {

// What a chart is drawn in: its text and grid colours, its font and the
// device its text is measured on (the screen's when none), so that a window
// draws it in its palette and a page in black on white.
struct ChartInk {
    QColor text = Qt::black;
    QColor grid = QColor(215, 215, 215);
    QFont font;
    const QPaintDevice* device = nullptr;

    QFontMetricsF metrics() const { return device ? QFontMetricsF(font, device) : QFontMetricsF(font); }
};

// Horizontal bars, a row per category, each split into parts stacked left
// to right, on a scale from 0 that stays the same whichever rows are drawn.
struct StackedBars {
    QString title;
    QStringList rows;
    QStringList parts;
    QList<QColor> colours;
    // [row][part], each 0 or more.
    QList<QList<double>> values;
    QString axisTitle;
    double axisMaximum = 0;
    double axisStep = 0;
};

// The scale that holds every row's sum: a round step and maximum.
void fitScale(StackedBars& bars);

// The height of the title, legend and scale above and below the rows, and
// of one row.
double stackedBarsFrame(const ChartInk& ink);
double stackedBarsRow(const ChartInk& ink);

// Draws rows first … first + count − 1 (those there are) in the area, their
// labels in the left labelWidth, the title, legend and scale above them.
void paintStackedBars(QPainter& painter, const QRectF& area, const StackedBars& bars, const ChartInk& ink,
                      qsizetype first, qsizetype count, double labelWidth);

// Cumulative curves over the years 0 … P, each line one point a year, with
// the year a line meets the reference line marked on it.
struct CurveChart {
    QString title;
    QString axisTitle;
    QStringList names;
    QList<QColor> colours;
    QList<Qt::PenStyle> styles;
    // [line][year].
    QList<QList<double>> lines;
    // Per line: the year marked (where it meets the benchmark), none for no
    // mark.
    QList<std::optional<int>> marks;
};

void paintCurves(QPainter& painter, const QRectF& area, const CurveChart& chart, const ChartInk& ink);

// A figure on a scale: "250,000", "1.25 M".
QString scaleText(double value, double step);

}  // namespace vitrana::documents
