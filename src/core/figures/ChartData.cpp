/*
 * Builds the contents of the comparison charts from a dataset, the flags of the options that pass
 * and one orientation. Both assembling functions first pick the options to chart, then hand them
 * to a shared row builder that fills grid, labels and names, and finally add titles and axes
 * themselves. The fixed set goes into an array by chart index, while the dataset's own figures
 * give a list in their own order.
 */
#include "core/figures/ChartData.h"

#include <algorithm>
#include <initializer_list>

namespace vitrana {
namespace {

const QString OptionsAxisTitle = QStringLiteral("Options");

// The cost chart reads as an index on the left and as £/m² on the right,
// both up to twice the benchmark's figure: 200 and, for the compiled-in
// options, 830 = 2 × 415.
constexpr AxisScale CostIndexScale{0.0, 200.0, 10};

// Scales the right-hand axis so that the benchmark's cost stands at the same height as its index
// on the left. With index 100 and cost 300 the maximum is 300 × 200 / 100 = 600, so 300 on the
// right is level with 100 on the left. Starting at zero with the same number of divisions keeps
// the marks of both axes aligned. An index of zero or less gives an empty range instead of a
// division by zero.
AxisScale costScale(const FacadeDataset& d)
{
    const int benchmark = d.benchmarkOption();
    const double index = d.CostIndex(benchmark);
    const double maximum = index > 0.0 ? d.FacCost(benchmark) * CostIndexScale.maximum / index : 0.0;
    return {0.0, maximum, CostIndexScale.divisions};
}

// "Options", or for a list longer than the charts show, how much of it they
// show.
QString optionsAxisTitle(int rows)
{
    // The row count here is that of the full list, not the capped one: 250 rows read "the first
    // 100 of 250 listed", while exactly 100 keep the plain title.
    if (rows <= MaxChartedOptions)
        return OptionsAxisTitle;
    return QStringLiteral("%1 (the first %2 of %3 listed; narrow the list to chart the others)")
        .arg(OptionsAxisTitle)
        .arg(MaxChartedOptions)
        .arg(rows);
}

// Walks the options in the dataset's order and keeps those whose flag is set, stopping once enough
// are found. Fewer passing options than rows give a shorter list, and zero rows an empty one.
QList<int> chartedOptions(const FacadeDataset& d, const PassFlags& flags, int rows)
{
    QList<int> options;
    for (int option : d.optionNumbers()) {
        if (options.size() >= rows)
            break;
        if (flags.passes(option))
            options << option;
    }
    return options;
}

// One bar series per criterion the dataset has (a chart of the two peak
// loads of a file with only one of them draws that one), one row per
// option.
struct ChartRows {
    // The dataset and the options are held by reference, so both must outlive this object; the
    // callers keep the option list in a local variable for that reason.
    const FacadeDataset& dataset;
    const QList<int>& options;
    int orientation;
    QString optionsTitle;

    // Labels are matched to columns by position, so columnLabels needs at least as many entries as
    // columns. The caller still has to set the title, the value axis title and any scales.
    ChartContent chart(const QString& name, std::initializer_list<CriterionId> columns,
                       const QStringList& columnLabels) const
    {
        ChartContent content;
        content.name = name;
        for (qsizetype i = 0; i < qsizetype(columns.size()); ++i) {
            const CriterionId column = columns.begin()[i];
            // A criterion the dataset lacks loses its label and its figure together, which keeps
            // the two lists in step.
            if (datasetHas(dataset, criterionIn(dataset, column))) {
                content.columnLabels << columnLabels[i];
                content.columnFigures << column;
            }
        }
        content.categoryAxisTitle = optionsTitle;
        for (int option : options) {
            QList<float> row;
            // Going over the kept figures, not the requested columns, gives each grid row exactly
            // one value per column label.
            for (CriterionId column : std::as_const(content.columnFigures))
                row << static_cast<float>(criterionIn(dataset, column).valueOf(dataset, option, orientation));
            content.grid << row;
            content.rowLabels << QString::number(option);
            content.rowNames << QString::fromStdString(dataset.optionName(option));
        }
        return content;
    }
};

// The opening must end with its own "(", since only the closing one is added here.
QString withOrientation(const QString& opening, const QString& orientationText)
{
    return opening + orientationText + QStringLiteral(")");
}

}  // namespace

ChartSet assembleCharts(const FacadeDataset& d, const PassFlags& flags, int rows, int o, const QString& orientationText)
{
    // The cap applies to the options picked, while the axis title gets the uncapped count so that
    // it can tell when the list was cut.
    const QList<int> options = chartedOptions(d, flags, std::min(rows, MaxChartedOptions));
    const ChartRows rowsOf{d, options, o, optionsAxisTitle(rows)};
    ChartSet charts;

    charts[PeakChartIndex] =
        rowsOf.chart(QStringLiteral("PeakChart"), {CriterionId::PeakHeating, CriterionId::PeakCooling},
                     {QStringLiteral("Peak Heating"), QStringLiteral("Peak Cooling")});
    charts[PeakChartIndex].valueAxisTitle = QStringLiteral("Peak Loads (W/m2 floor area)");
    charts[PeakChartIndex].title = withOrientation(QStringLiteral("Peak Loads Comparison Chart ("), orientationText);

    charts[SolarChartIndex] =
        rowsOf.chart(QStringLiteral("SolarChart"), {CriterionId::PeakSolar}, {QStringLiteral("Peak Solar")});
    charts[SolarChartIndex].valueAxisTitle = QStringLiteral("Peak Solar Gains (W/m2 floor area)");
    charts[SolarChartIndex].title =
        withOrientation(QStringLiteral("Peak Solar Gains Comparison Chart ("), orientationText);

    charts[AnnualChartIndex] =
        rowsOf.chart(QStringLiteral("AnnualChart"), {CriterionId::AnnualHeating, CriterionId::AnnualCooling},
                     {QStringLiteral("Annual Heating"), QStringLiteral("Annual Cooling")});
    charts[AnnualChartIndex].valueAxisTitle = QStringLiteral("Annual Demand (kWh/m2 floor area)");
    charts[AnnualChartIndex].title =
        withOrientation(QStringLiteral("Annual Demand Comparison Chart ("), orientationText);

    charts[DFChartIndex] =
        rowsOf.chart(QStringLiteral("DFChart"), {CriterionId::DaylightFactor}, {QStringLiteral("Daylight Factors")});
    // The titles of this chart and the cost chart name no orientation, unlike the three before
    // them.
    charts[DFChartIndex].valueAxisTitle = QStringLiteral("Daylight Factors");
    charts[DFChartIndex].title = QStringLiteral("Daylight Factor Comparison Chart");

    charts[CostChartIndex] =
        rowsOf.chart(QStringLiteral("CostChart"), {CriterionId::CostIndex}, {QStringLiteral("Costs")});
    charts[CostChartIndex].valueAxisTitle = QStringLiteral("Cost Indices (Base 100)");
    charts[CostChartIndex].title = QStringLiteral("Cost Comparison Chart");
    charts[CostChartIndex].valueScale = CostIndexScale;
    // The grid holds cost indices only; the right axis gives the same bar heights a second reading
    // as costs and adds no series.
    charts[CostChartIndex].secondaryAxis = SecondaryAxis{QStringLiteral("Costs (£/m2 façade area)"), costScale(d)};
    return charts;
}

QList<ChartContent> assembleOwnCharts(const FacadeDataset& d, const PassFlags& flags, int rows, int o,
                                      const QString& orientationText)
{
    const QList<int> options = chartedOptions(d, flags, std::min(rows, MaxChartedOptions));
    const ChartRows rowsOf{d, options, o, optionsAxisTitle(rows)};
    QList<ChartContent> charts;
    for (std::size_t place = 0; place < d.ownFigures().size(); ++place) {
        const OwnFigure& own = d.ownFigures()[place];
        const QString label = QString::fromStdString(own.label);
        // The figure's place in ownFigures() is what identifies its criterion, so the loop counts
        // places instead of just visiting the figures.
        ChartContent chart = rowsOf.chart(QStringLiteral("OwnChart_") + QString::fromStdString(own.key),
                                          {ownCriterionId(place)}, {label});
        chart.valueAxisTitle = label + QStringLiteral(" (") + QString::fromStdString(own.unit) + u')';
        chart.title = withOrientation(label + QStringLiteral(" Comparison Chart ("), orientationText);
        charts << chart;
    }
    return charts;
}

}  // namespace vitrana
