/*
 * Turns the figures of building systems into two stacked bar charts and two curve charts, and
 * paints the four as a two by two grid. lifeChartSet fills the bars, fits their scales and builds
 * both curve charts through curveChart, so the set it returns is ready for paintLifeCharts.
 * Titles, parts, colours and values sit in parallel lists matched by index, which makes the order
 * in which they are filled matter. A caller can paint the rows in portions and use lifeBarsHeight
 * to learn what the bars of a portion take.
 */
#include "documents/pdf/LifeChartSet.h"

#include <algorithm>

namespace vitrana::documents {
namespace {

template <std::size_t N> QList<double> listOf(const std::array<double, N>& values)
{
    return QList<double>(values.begin(), values.end());
}

// The benchmark comes first in all the parallel lists, so system i is line i + 1; each system must
// therefore append once to every list. Systems beyond the number of line colours are dropped,
// while a missing dash style becomes a solid line.
CurveChart curveChart(const QString& title, const QString& axis, const std::vector<LifeChartSystem>& systems,
                      const std::vector<double>& benchmark, bool carbon, const LifeChartColours& colours)
{
    CurveChart chart;
    chart.title = title;
    chart.axisTitle = axis;
    chart.names << QStringLiteral("Benchmark");
    chart.colours << colours.benchmark;
    chart.styles << Qt::DashDotDotLine;
    chart.lines << QList<double>(benchmark.begin(), benchmark.end());
    chart.marks << std::nullopt;
    const std::size_t count = std::min(systems.size(), std::size_t(colours.lines.size()));
    for (std::size_t i = 0; i < count; ++i) {
        const LifeChartSystem& s = systems[i];
        const std::vector<double>& curve = carbon ? s.carbonCurve : s.costCurve;
        chart.names << s.name;
        chart.colours << colours.lines[qsizetype(i)];
        chart.styles << colours.styles.value(qsizetype(i), Qt::SolidLine);
        chart.lines << QList<double>(curve.begin(), curve.end());
        // A system that starts at or below the benchmark has nothing to mark.
        const std::optional<int> payback = carbon ? s.carbonPayback : s.costPayback;
        chart.marks << (payback && *payback > 0 ? payback : std::nullopt);
    }
    return chart;
}

}  // namespace

LifeChartSystem barsOf(const QString& name, const std::array<double, 4>& carbon, const std::array<double, 3>& cost,
                       std::optional<int> carbonPayback, std::optional<int> costPayback)
{
    LifeChartSystem system;
    system.name = name;
    system.carbon = carbon;
    system.cost = cost;
    system.carbonPayback = carbonPayback;
    system.costPayback = costPayback;
    return system;
}

LifeChartSet lifeChartSet(const std::vector<LifeChartSystem>& bars, const std::vector<LifeChartSystem>& curves,
                          const std::vector<double>& benchmarkCarbon, const std::vector<double>& benchmarkCost,
                          const LifeChartColours& colours)
{
    LifeChartSet set;
    set.carbon.title = QStringLiteral("Carbon over the life by module");
    // The parts must stay in the order of the array in LifeChartSystem::carbon, since names,
    // colours and values are paired by index alone.
    set.carbon.parts = {QStringLiteral("A1–A3 product"), QStringLiteral("B4 replaced"), QStringLiteral("B6 energy"),
                        QStringLiteral("C end of life")};
    set.carbon.colours = colours.modules;
    set.carbon.axisTitle = QStringLiteral("kgCO2e");
    set.cost.title = QStringLiteral("Life-cycle cost by part");
    set.cost.parts = {QStringLiteral("Capital"), QStringLiteral("Replacements"), QStringLiteral("Running and upkeep")};
    set.cost.colours = colours.costParts;
    set.cost.axisTitle = QStringLiteral("£, present value");
    set.carbon.rows.reserve(qsizetype(bars.size()));
    set.carbon.values.reserve(qsizetype(bars.size()));
    set.cost.rows.reserve(qsizetype(bars.size()));
    set.cost.values.reserve(qsizetype(bars.size()));
    for (const LifeChartSystem& s : bars) {
        set.carbon.rows << s.name;
        set.carbon.values << listOf(s.carbon);
        // The cost chart shares the row names painted beside the carbon bars. Its rows must still
        // be added, because paintStackedBars takes the number of rows to draw from this list.
        set.cost.rows << QString();
        set.cost.values << listOf(s.cost);
    }
    // Done after the last row is in, as the scale is taken from the row sums. Carbon and cost have
    // different units and so get a scale each.
    fitScale(set.carbon);
    fitScale(set.cost);
    set.carbonCurves = curveChart(QStringLiteral("Cumulative carbon"), QStringLiteral("kgCO2e"), curves,
                                  benchmarkCarbon, true, colours);
    set.costCurves = curveChart(QStringLiteral("Cumulative discounted cost"), QStringLiteral("£, present value"),
                                curves, benchmarkCost, false, colours);
    return set;
}

double lifeBarsHeight(const ChartInk& ink, qsizetype rows)
{
    return stackedBarsFrame(ink) + stackedBarsRow(ink) * double(std::max<qsizetype>(rows, 0));
}

void paintLifeCharts(QPainter& painter, const QRectF& area, const LifeChartSet& charts, const ChartInk& ink,
                     qsizetype first, qsizetype count, double labelWidth)
{
    // The last portion may be short: with 23 rows, first 20 and count 10, the bars take the height
    // of 3 rows and the curves gain the rest. A `first` past the end gives a negative number,
    // which lifeBarsHeight takes as 0.
    const double barsHeight = lifeBarsHeight(ink, std::min(count, charts.carbon.rows.size() - first));
    const double half = area.width() / 2;
    paintStackedBars(painter, QRectF(area.left(), area.top(), half, barsHeight), charts.carbon, ink, first, count,
                     labelWidth);
    // Same top, height and rows as the carbon bars, so the two line up; 12 is a narrow margin in
    // place of labels.
    paintStackedBars(painter, QRectF(area.left() + half, area.top(), half, barsHeight), charts.cost, ink, first, count,
                     12);
    // The gap above the curves is one font size, which needs a font sized in points: Qt reports −1
    // for one sized in pixels.
    const double top = area.top() + barsHeight + ink.font.pointSizeF();
    const double height = std::max(0.0, area.bottom() - top);
    paintCurves(painter, QRectF(area.left(), top, half, height), charts.carbonCurves, ink);
    paintCurves(painter, QRectF(area.left() + half, top, half, height), charts.costCurves, ink);
}

}  // namespace vitrana::documents
