#include "documents/reports/OptionReport.h"

#include "core/dataset/DataNotices.h"
#include "core/selection/OptionFilter.h"
#include "documents/pdf/BarChartPainter.h"
#include "documents/pdf/ColourScale.h"
#include "documents/pdf/DocumentWriter.h"
#include "documents/reports/FigureCells.h"
#include "resources/Palette.h"

#include <algorithm>
#include <cmath>

namespace vitrana::documents {
namespace {

QString optionText(int option) { return QString::fromStdString(resultEntry(option)); }

QString costComparison(const FacadeDataset& d, int option)
{
    const int benchmark = d.benchmarkOption();
    const double benchmarkCost = d.FacCost(benchmark);
    if (option == benchmark)
        return QStringLiteral("This option is the benchmark: every cost index is a façade cost as a percentage of "
                              "its %1 £/m² façade area.")
            .arg(figureText(benchmarkCost));
    const double difference = d.FacCost(option) - benchmarkCost;
    const QString against = QStringLiteral("Against the benchmark, option %1 at %2 £/m² façade area: ")
                                .arg(benchmark)
                                .arg(figureText(benchmarkCost));
    if (difference == 0)
        return against + QStringLiteral("the same cost (0 %).");
    const double percent = 100.0 * difference / benchmarkCost;
    return against
           + QStringLiteral("%1 £/m² façade area %2 (%3%4 %).")
                 .arg(figureText(std::abs(difference)))
                 .arg(difference > 0 ? QStringLiteral("more") : QStringLiteral("less"))
                 .arg(difference > 0 ? QStringLiteral("+") : QStringLiteral("−"))
                 .arg(std::abs(percent), 0, 'f', 1);
}

void writeKeyFigures(PdfCanvas& canvas, const FacadeDataset& d, int option)
{
    const Criterion& daylight = criterion(CriterionId::DaylightFactor);
    canvas.twoColumns({QStringLiteral("Glazing type: %1").arg(glazingTypeText(d, option)),
                       QStringLiteral("Shading device: %1").arg(shadingDevice(d, option)),
                       QStringLiteral("Average daylight factor: %1 %").arg(figureText(d.DaylightFactors(option)))},
                      {QStringLiteral("Façade cost: %1 £/m² façade area").arg(figureText(d.FacCost(option))),
                       QStringLiteral("Cost index: %1 (option %2, the benchmark, = 100)")
                           .arg(figureText(d.CostIndex(option)))
                           .arg(d.benchmarkOption()),
                       QStringLiteral("Daylight factor rank: %1 of %2 (higher is better)")
                           .arg(rankOf(d, daylight, option, 1))
                           .arg(d.optionCount())});
    canvas.paragraph(costComparison(d, option), 10);
}

Table orientationTable(const FacadeDataset& d, int option)
{
    const bool benchmark = option == d.benchmarkOption();
    const QString benchmarkEntry = optionText(d.benchmarkOption());
    const double figureWidth = benchmark ? 50 : 33;
    Table table;
    table.widths << 60;
    table.alignments << Qt::AlignLeft;
    table.header << TableCell{QStringLiteral("Orientation")};
    table.headerGroups << qMakePair(QString(), 1);
    for (const Criterion& kind : orientationFigures(d)) {
        table.widths << figureWidth;
        table.header << TableCell{benchmark ? benchmarkEntry : QStringLiteral("This")};
        if (!benchmark) {
            table.widths << figureWidth;
            table.header << TableCell{QStringLiteral("Opt. %1").arg(d.benchmarkOption())};
        }
        table.widths << (benchmark ? 41 : 25);
        table.header << TableCell{QStringLiteral("Rank")};
        table.headerGroups << qMakePair(headingWithUnit(kind, d), benchmark ? 2 : 3);
    }
    while (table.alignments.size() < table.widths.size())
        table.alignments << Qt::AlignRight;
    for (int o = 1; o <= OrientationCount; ++o) {
        QList<TableCell> row = {TableCell{QString::fromUtf8(orientationName(o))}};
        for (const Criterion& kind : orientationFigures(d)) {
            row << TableCell{fixedText(kind.valueOf(d, option, o), kind.decimals), shadeFor(d, kind, option, o), true};
            if (!benchmark)
                row << TableCell{fixedText(kind.valueOf(d, d.benchmarkOption(), o), kind.decimals)};
            row << TableCell{QString::number(rankOf(d, kind, option, o))};
        }
        table.rows << row;
    }
    return table;
}

// The highest figure of the kinds over every option and orientation: the
// one scale maximum of that chart in all the summary reports.
double highestFigure(const FacadeDataset& d, std::initializer_list<CriterionId> kinds)
{
    double highest = 0;
    for (CriterionId k : kinds) {
        const Criterion& kind = criterion(k);
        for (int o = 1; o <= OrientationCount; ++o)
            highest = std::max(highest, figureRange(d, kind, o).high);
    }
    return highest;
}

// Each series in the colour the charts window gives its figure.
BarChart orientationChart(const FacadeDataset& d, int option, std::initializer_list<CriterionId> kinds,
                          const QString& title, const QString& unit)
{
    BarChart chart;
    chart.title = QStringLiteral("%1 (%2)").arg(title, unit);
    chart.valueAxisTitle = unit;
    const double highest = highestFigure(d, kinds);
    chart.axisMaximum = niceMaximum(highest);
    chart.axisStep = niceStep(highest);
    chart.note = QStringLiteral("Scale 0 to %1, the same in every summary report").arg(chart.axisMaximum);
    for (int o = 1; o <= OrientationCount; ++o)
        chart.categories << QString::fromUtf8(orientationName(o));
    for (CriterionId k : kinds) {
        const Criterion& kind = criterion(k);
        chart.series << QString::fromUtf8(kind.label);
        chart.colours << figureColour(k);
        QList<double> values;
        for (int o = 1; o <= OrientationCount; ++o)
            values << kind.valueOf(d, option, o);
        chart.values << values;
    }
    return chart;
}

void writeTableSection(PdfCanvas& canvas, const FacadeDataset& d, int option)
{
    canvas.section(QStringLiteral("Figures by orientation"));
    const int benchmark = d.benchmarkOption();
    canvas.paragraph(option == benchmark
                         ? QStringLiteral("This option's figures at each orientation, with its rank among the %1 "
                                          "options there (1 = lowest, the best).")
                               .arg(d.optionCount())
                         : QStringLiteral("This option's figures (This) beside those of the benchmark, option %1 "
                                          "(Opt. %1), with this option's rank among the %2 options at each "
                                          "orientation (1 = lowest, the best).")
                               .arg(benchmark)
                               .arg(d.optionCount()),
                     9);
    canvas.table(orientationTable(d, option));
    canvas.skip(-4);
    writeScaleKey(canvas,
                  QStringLiteral("Shade of this option's figures: where each lies between the best and the worst "
                                 "of the %1 there.")
                      .arg(d.optionCount()),
                  10);
}

void writeCharts(PdfCanvas& canvas, const FacadeDataset& d, int option)
{
    canvas.bookmark(QStringLiteral("Charts by orientation"));
    const double chartHeight = 160;
    const BarChart peaks =
        orientationChart(d, option, {CriterionId::PeakHeating, CriterionId::PeakCooling, CriterionId::PeakSolar},
                         QStringLiteral("Peak loads and peak solar gain"), QStringLiteral("W/m² floor area"));
    paintBarChart(canvas.painter(), QRectF(0, canvas.y(), canvas.width(), chartHeight), peaks);
    canvas.skip(chartHeight + 8);
    const BarChart annual = orientationChart(d, option, {CriterionId::AnnualHeating, CriterionId::AnnualCooling},
                                             QStringLiteral("Annual demand"), QStringLiteral("kWh/m² floor area"));
    paintBarChart(canvas.painter(), QRectF(0, canvas.y(), canvas.width(), chartHeight), annual);
    canvas.skip(chartHeight);
}

QString reportTitle(const FacadeDataset& d, int option)
{
    return QStringLiteral("%1: %2").arg(optionText(option), QString::fromStdString(d.optionName(option)));
}

}  // namespace

QString writeOptionReport(const FacadeDataset& d, int option, const QString& path)
{
    const DocumentInfo info{reportTitle(d, option),
                            QStringLiteral("Vitrana summary report of glazed façade option %1 at the eight "
                                           "orientations")
                                .arg(option),
                            QPageLayout::Portrait};
    return writeDocument(path, info, [&](PdfCanvas& canvas) {
        canvas.bookmark(info.title);
        canvas.heading(info.title, 15);
        canvas.paragraph(QStringLiteral("Vitrana summary report"), 9);
        writeKeyFigures(canvas, d, option);
        canvas.skip(4);
        writeTableSection(canvas, d, option);
        writeCharts(canvas, d, option);
        canvas.footnote({QStringLiteral("Important: "), QString::fromStdString(firstNotice(d.optionCount())),
                         QString::fromStdString(secondNotice(d))});
    });
}

}  // namespace vitrana::documents
