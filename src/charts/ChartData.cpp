/*
 * Turns the options that pass the filter into the contents of five charts. One list of options is
 * made first and shared, so a row means the same option in each chart. Small functions read the
 * dataset, one per column, and a common builder calls them for each option to fill the grid.
 * Titles and axis scales are added afterwards.
 */
#include "ChartData.h"

#include <functional>

namespace vitrana {
namespace {

using Figure = std::function<double(int option)>;

const QString OptionsAxisTitle = QStringLiteral("Options");

// The cost chart reads as an index on the left and as £/m² on the right:
// 830 / 200 is the benchmark's cost over its index, 415 / 100.
constexpr AxisScale CostIndexScale{0.0, 200.0, 10};
// Both scales have 10 divisions, so each gridline serves both: 20 index points on the left stand
// beside £83 on the right.
constexpr AxisScale CostScale{0.0, 830.0, 10};

// Options are tried in ascending number from 1 and the search stops at the row limit: if 2, 5, 9
// and 12 pass and rows is 3, the result is 2, 5, 9. Fewer passing options give a shorter list.
QList<int> chartedOptions(const PassFlags& flags, int rows)
{
    QList<int> options;
    for (int option = 1; option <= OptionCount && options.size() < rows; ++option) {
        if (flags.passes(option))
            options << option;
    }
    return options;
}

// Columns and labels must have the same order and length, as nothing here pairs them. The
// functions are called before this returns, so they may capture the caller's locals by reference.
ChartContent chart(const QString& name, const QList<int>& options, const QList<Figure>& columns,
                   const QStringList& columnLabels)
{
    ChartContent content;
    content.name = name;
    content.columnLabels = columnLabels;
    content.categoryAxisTitle = OptionsAxisTitle;
    for (int option : options) {
        QList<float> row;
        for (const Figure& figure : columns)
            row << static_cast<float>(figure(option));
        content.grid << row;
        // The label is the option's own number, not its position, so gaps left by the filter stay
        // visible.
        content.rowLabels << QString::number(option);
    }
    return content;
}

QString withOrientation(const QString& opening, const QString& orientationText)
{
    // Closes the parenthesis that the opening text must end with.
    return opening + orientationText + QStringLiteral(")");
}

}  // namespace

// The orientation index and its text must describe the same orientation: the index picks the
// figures, the text only goes into titles. Daylight and cost figures take no orientation, so their
// titles name none.
ChartSet assembleCharts(const FacadeDataset& d, const PassFlags& flags, int rows, int o, const QString& orientationText)
{
    const QList<int> options = chartedOptions(flags, rows);
    ChartSet charts;

    charts[PeakChartIndex] =
        chart(QStringLiteral("PeakChart"), options,
              {[&](int i) { return d.PeakHeating(i, o); }, [&](int i) { return d.PeakCooling(i, o); }},
              {QStringLiteral("Peak Heating"), QStringLiteral("Peak Cooling")});
    charts[PeakChartIndex].valueAxisTitle = QStringLiteral("Peak Loads (W/m2 floor area)");
    charts[PeakChartIndex].title = withOrientation(QStringLiteral("Peak Loads Comparison Chart ("), orientationText);

    charts[SolarChartIndex] = chart(QStringLiteral("SolarChart"), options, {[&](int i) { return d.PeakSolar(i, o); }},
                                    {QStringLiteral("Peak Solar")});
    charts[SolarChartIndex].valueAxisTitle = QStringLiteral("Peak Solar Gains (W/m2 floor area)");
    charts[SolarChartIndex].title =
        withOrientation(QStringLiteral("Peak Solar Gains Comparison Chart ("), orientationText);

    charts[AnnualChartIndex] =
        chart(QStringLiteral("AnnualChart"), options,
              {[&](int i) { return d.AnnualHeating(i, o); }, [&](int i) { return d.AnnualCooling(i, o); }},
              {QStringLiteral("Annual Heating"), QStringLiteral("Annual Cooling")});
    charts[AnnualChartIndex].valueAxisTitle = QStringLiteral("Annual Demand (kWh/m2 floor area)");
    charts[AnnualChartIndex].title =
        withOrientation(QStringLiteral("Annual Demand Comparison Chart ("), orientationText);

    charts[DFChartIndex] = chart(QStringLiteral("DFChart"), options, {[&](int i) { return d.DaylightFactors(i); }},
                                 {QStringLiteral("Daylight Factors")});
    charts[DFChartIndex].valueAxisTitle = QStringLiteral("Daylight Factors");
    charts[DFChartIndex].title = QStringLiteral("Daylight Factor Comparison Chart");

    charts[CostChartIndex] =
        chart(QStringLiteral("CostChart"), options, {[&](int i) { return static_cast<double>(d.CostIndex(i)); }},
              {QStringLiteral("Costs")});
    charts[CostChartIndex].valueAxisTitle = QStringLiteral("Cost Indices (Base 100)");
    charts[CostChartIndex].title = QStringLiteral("Cost Comparison Chart");
    // Only this chart fixes its scale; the others leave it unset and are scaled to their highest
    // figure. A scale fitted to the figures would break the match with the cost axis.
    charts[CostChartIndex].valueScale = CostIndexScale;
    charts[CostChartIndex].secondaryAxis = SecondaryAxis{QStringLiteral("Costs (£/m2 façade area)"), CostScale};
    return charts;
}

}  // namespace vitrana
