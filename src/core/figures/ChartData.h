#pragma once

#include "core/selection/Criteria.h"
#include "core/selection/PassFlags.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vitrana {

// A fixed range on a value axis, split into equal major divisions.
struct AxisScale {
    double minimum = 0.0;
    double maximum = 0.0;
    int divisions = 0;
};

// A second value axis on the right, a scale of its own beside the first.
struct SecondaryAxis {
    QString title;
    AxisScale scale;
};

// Everything one comparison chart shows: rows are the charted options in
// ascending option number, columns the figures compared for each.
struct ChartContent {
    QString name;
    QList<QList<float>> grid;  // rows × columns, single precision
    QStringList columnLabels;
    // The figure of each column, which gives its bars their colour.
    QList<CriterionId> columnFigures;
    QStringList rowLabels;
    // The dataset's name of each row's option.
    QStringList rowNames;
    QString title;
    QString valueAxisTitle;
    QString categoryAxisTitle;
    std::optional<AxisScale> valueScale;
    std::optional<SecondaryAxis> secondaryAxis;
};

enum ChartIndex { PeakChartIndex, SolarChartIndex, AnnualChartIndex, DFChartIndex, CostChartIndex, ChartCount };

using ChartSet = std::array<ChartContent, ChartCount>;

// The most options a chart shows with their bars and numbers readable.
inline constexpr int MaxChartedOptions = 100;

// The five charts of the options whose flag is set, at most `rows` of them
// (the entry count of the result list), at one orientation code. The
// orientation text goes unchanged into the titles that name it. Of a longer
// list, the first MaxChartedOptions are charted, and the axis of options
// says so and how many are listed.
ChartSet assembleCharts(const FacadeDataset& dataset, const PassFlags& flags, int rows, int orientation,
                        const QString& orientationText);

// One chart of the same options for each criterion of the dataset's own,
// in its order: one series, titled with the criterion's label and the
// orientation, its value axis with the unit ("Embodied carbon (kgCO2e/m²
// façade area)"). Named "OwnChart_" and the criterion's key.
QList<ChartContent> assembleOwnCharts(const FacadeDataset& dataset, const PassFlags& flags, int rows, int orientation,
                                      const QString& orientationText);

}  // namespace vitrana
