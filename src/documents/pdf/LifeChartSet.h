#pragma once

#include "documents/pdf/LifeChartPainter.h"

#include <array>
#include <optional>
#include <vector>

namespace vitrana::documents {

// A system as the whole-life charts show it: kgCO2e by module (A1–A3, B4,
// B6, C) and £ of life-cycle cost by part (capital, replacements, running
// and upkeep); for its curves, year by year from 0, its cumulative carbon
// and discounted cost and the year each meets the benchmark's.
struct LifeChartSystem {
    QString name;
    std::array<double, 4> carbon{};
    std::array<double, 3> cost{};
    std::vector<double> carbonCurve;
    std::vector<double> costCurve;
    std::optional<int> carbonPayback;
    std::optional<int> costPayback;
};

// A system's bars and paybacks, its curves left to be filled in.
LifeChartSystem barsOf(const QString& name, const std::array<double, 4>& carbon, const std::array<double, 3>& cost,
                       std::optional<int> carbonPayback, std::optional<int> costPayback);

// The colours of the charts: the modules', the cost's parts', each curve's
// with its dashes, and the benchmark's.
struct LifeChartColours {
    QList<QColor> modules;
    QList<QColor> costParts;
    QList<QColor> lines;
    QList<Qt::PenStyle> styles;
    QColor benchmark;
};

// The whole-life charts of a building: each system's carbon by module and
// cost by part as stacked bars, and some systems' cumulative carbon and
// discounted cost after the benchmark's, each marked at its payback.
struct LifeChartSet {
    StackedBars carbon;
    StackedBars cost;
    CurveChart carbonCurves;
    CurveChart costCurves;
};

// The bars of `bars` in their order; the curves of `curves` (at most as
// many as there are line colours).
LifeChartSet lifeChartSet(const std::vector<LifeChartSystem>& bars, const std::vector<LifeChartSystem>& curves,
                          const std::vector<double>& benchmarkCarbon, const std::vector<double>& benchmarkCost,
                          const LifeChartColours& colours);

// The height the bars of `rows` rows take.
double lifeBarsHeight(const ChartInk& ink, qsizetype rows);

// Paints the charts in an area: the bars of rows first … first + count − 1
// across the top, carbon left (its rows' names in labelWidth) and cost
// right, the curves below them in what is left.
void paintLifeCharts(QPainter& painter, const QRectF& area, const LifeChartSet& charts, const ChartInk& ink,
                     qsizetype first, qsizetype count, double labelWidth);

}  // namespace vitrana::documents
