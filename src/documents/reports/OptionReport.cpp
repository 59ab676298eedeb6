/*
 * Lays out one option's summary report: title, key figures, a table by orientation, two bar charts
 * and the notices in a footnote. The body is a callback given to writeDocument, and its sections
 * appear in the order they are called. For the table, reportColumns first settles decimals and
 * widths, columnGroups then splits the criteria to fit the page, and orientationTable fills one
 * table per group. A report on the benchmark itself drops the comparison column, and the width
 * sums and the table builder must both follow that.
 */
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

// The first column of each table, in points. writeOrientationTables takes it off the page's width
// before it shares out the criteria.
constexpr double OrientationWidth = 60;

QString optionText(int option) { return QString::fromStdString(resultEntry(option)); }

// Gives the cost difference from the benchmark as an amount and as a percentage, or explains the
// index when the option is the benchmark itself.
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
    // Equal costs return here, so the wording below has only "more" and "less" to choose from.
    if (difference == 0)
        return against + QStringLiteral("the same cost (0 %).");
    // The percentage is of the benchmark's cost: 500 against 400 is a difference of 100 and reads
    // "100 £/m² façade area more (+25.0 %)".
    const double percent = 100.0 * difference / benchmarkCost;
    // Both numbers go in without their sign, which is added as text so that a decrease shows a
    // true minus sign rather than a hyphen.
    return against
           + QStringLiteral("%1 £/m² façade area %2 (%3%4 %).")
                 .arg(figureText(std::abs(difference)))
                 .arg(difference > 0 ? QStringLiteral("more") : QStringLiteral("less"))
                 .arg(difference > 0 ? QStringLiteral("+") : QStringLiteral("−"))
                 .arg(std::abs(percent), 0, 'f', 1);
}

// The figures that are the same at every orientation, those the dataset
// has, in two columns.
void writeKeyFigures(PdfCanvas& canvas, const FacadeDataset& d, int option)
{
    const Criterion& daylight = criterion(CriterionId::DaylightFactor);
    QStringList left;
    QStringList right;
    // Each line depends on the dataset holding its figure, so a missing figure leaves its line out
    // instead of showing a value that was not given.
    if (d.holds(BuiltInFigure::GlazingType))
        left << QStringLiteral("Glazing type: %1").arg(glazingTypeText(d, option));
    if (d.holds(BuiltInFigure::Shading))
        left << QStringLiteral("Shading device: %1").arg(shadingDevice(d, option));
    if (d.holds(BuiltInFigure::DaylightFactor))
        left << QStringLiteral("Average daylight factor: %1 %").arg(figureText(d.DaylightFactors(option)));
    if (d.holds(BuiltInFigure::Cost))
        right << QStringLiteral("Façade cost: %1 £/m² façade area").arg(figureText(d.FacCost(option)))
              << QStringLiteral("Cost index: %1 (option %2, the benchmark, = 100)")
                     .arg(figureText(d.CostIndex(option)))
                     .arg(d.benchmarkOption());
    // The daylight factor is the same at every orientation, so ranking it at orientation 1 serves
    // for all.
    if (d.holds(BuiltInFigure::DaylightFactor))
        right << QStringLiteral("Daylight factor rank: %1 of %2 (higher is better)")
                     .arg(rankOf(d, daylight, option, 1))
                     .arg(d.optionCount());
    if (!left.isEmpty() || !right.isEmpty())
        canvas.twoColumns(left, right);
    if (d.holds(BuiltInFigure::Cost))
        canvas.paragraph(costComparison(d, option), 10);
}

// A criterion's columns in the table by orientation: its figures' decimals
// and the widths of this option's, the benchmark's and the rank.
struct ReportColumns {
    Criterion kind;
    int decimals;
    // The width of one column of figures; this option's and the benchmark's are equally wide.
    double figureWidth;
    double rankWidth;

    // The benchmark's own report has one column of figures per criterion, the others two. The
    // least widths come to the same total either way: 2 × 33 + 25 = 91 and 50 + 41 = 91.
    double width(bool benchmark) const { return figureWidth * (benchmark ? 1 : 2) + rankWidth; }
};

// At least the widths of the built-in layout, whose five criteria fill the
// page: wide enough for every figure, rank and heading word.
QList<ReportColumns> reportColumns(PdfCanvas& canvas, const FacadeDataset& d, int option)
{
    const bool benchmark = option == d.benchmarkOption();
    QList<ReportColumns> columns;
    for (const Criterion& kind : orientationFigures(d)) {
        const int decimals = columnDecimals(d, kind);
        // The headings over the figures wrap: only the figures set the width.
        QStringList figures;
        QStringList ranks;
        for (int o = 1; o <= OrientationCount; ++o) {
            // The benchmark's figures are measured as well because they share figureWidth. In the
            // benchmark's own report they repeat the same texts, which does not alter the width.
            figures << fixedText(kind.valueOf(d, option, o), decimals)
                    << fixedText(kind.valueOf(d, d.benchmarkOption(), o), decimals);
            ranks << QString::number(rankOf(d, kind, option, o));
        }
        // The benchmark's report has larger least widths, to fill the space of the column it
        // lacks.
        ReportColumns c{kind, decimals, std::max(benchmark ? 50.0 : 33.0, canvas.columnWidth(figures, {}, 8)),
                        std::max(benchmark ? 41.0 : 25.0, canvas.columnWidth(ranks, {}, 8))};
        // The heading spans the criterion's columns: its longest word fits them.
        const double heading = canvas.columnWidth({}, headingWithUnit(kind, d), 8);
        // Only the columns of figures take up the shortfall, in equal parts: a heading 101 wide
        // over columns 91 wide adds 5 to each of the two, or 10 to the benchmark report's single
        // one.
        if (c.width(benchmark) < heading)
            c.figureWidth += (heading - c.width(benchmark)) / (benchmark ? 1 : 2);
        columns << c;
    }
    return columns;
}

// Builds one table for the criteria given. Widths, header cells and row cells have to be added in
// the same order for each criterion: this option, the benchmark unless it is this option, then the
// rank.
Table orientationTable(const FacadeDataset& d, int option, const QList<ReportColumns>& columns)
{
    const bool benchmark = option == d.benchmarkOption();
    const QString benchmarkEntry = optionText(d.benchmarkOption());
    Table table;
    table.widths << OrientationWidth;
    table.alignments << Qt::AlignLeft;
    table.header << TableCell{QStringLiteral("Orientation")};
    // An empty group covers the orientation column, so that the spans add up to the number of
    // columns: 1, then 3 for each criterion, or 2 in the benchmark's report.
    table.headerGroups << qMakePair(QString(), 1);
    for (const ReportColumns& c : columns) {
        table.widths << c.figureWidth;
        table.header << TableCell{benchmark ? benchmarkEntry : QStringLiteral("This")};
        if (!benchmark) {
            table.widths << c.figureWidth;
            table.header << TableCell{QStringLiteral("Opt. %1").arg(d.benchmarkOption())};
        }
        table.widths << c.rankWidth;
        table.header << TableCell{QStringLiteral("Rank")};
        table.headerGroups << qMakePair(headingWithUnit(c.kind, d), benchmark ? 2 : 3);
    }
    // Every column after the orientation's is right-aligned, however many the criteria brought.
    while (table.alignments.size() < table.widths.size())
        table.alignments << Qt::AlignRight;
    for (int o = 1; o <= OrientationCount; ++o) {
        QList<TableCell> row = {TableCell{QString::fromUtf8(orientationName(o))}};
        for (const ReportColumns& c : columns) {
            // Only this option's figure is shaded and bold; the benchmark's figure and the rank
            // stay plain.
            row << TableCell{fixedText(c.kind.valueOf(d, option, o), c.decimals), shadeFor(d, c.kind, option, o), true};
            if (!benchmark)
                row << TableCell{fixedText(c.kind.valueOf(d, d.benchmarkOption(), o), c.decimals)};
            row << TableCell{QString::number(rankOf(d, c.kind, option, o))};
        }
        table.rows << row;
    }
    return table;
}

// The table by orientation, as many tables as the page's width needs.
void writeOrientationTables(PdfCanvas& canvas, const FacadeDataset& d, int option)
{
    const bool benchmark = option == d.benchmarkOption();
    const QList<ReportColumns> columns = reportColumns(canvas, d, option);
    QList<double> widths;
    for (const ReportColumns& c : columns)
        widths << c.width(benchmark);
    // Every table repeats the orientation column, so its width is taken off the room of each
    // group.
    for (const QList<qsizetype>& group : columnGroups(widths, canvas.width() - OrientationWidth)) {
        QList<ReportColumns> grouped;
        for (qsizetype i : group)
            grouped << columns[i];
        canvas.table(orientationTable(d, option, grouped));
    }
}

// The highest figure of the kinds over every option and orientation: the
// one scale maximum of that chart in all the summary reports.
double highestFigure(const FacadeDataset& d, const std::vector<CriterionId>& kinds)
{
    // Starting from 0 keeps the result from falling below zero, in line with a scale that starts
    // there.
    double highest = 0;
    for (CriterionId k : kinds) {
        const Criterion& kind = criterion(k);
        for (int o = 1; o <= OrientationCount; ++o)
            highest = std::max(highest, figureRange(d, kind, o).high);
    }
    return highest;
}

// Each series in the colour the charts window gives its figure.
BarChart orientationChart(const FacadeDataset& d, int option, const std::vector<CriterionId>& kinds,
                          const QString& title, const QString& unit)
{
    BarChart chart;
    chart.title = QStringLiteral("%1 (%2)").arg(title, unit);
    chart.valueAxisTitle = unit;
    const double highest = highestFigure(d, kinds);
    // The maximum and the step both come from the highest figure of the whole dataset, not of this
    // option, so bars can be compared between reports.
    chart.axisMaximum = niceMaximum(highest);
    chart.axisStep = niceStep(highest);
    chart.note = QStringLiteral("Scale 0 to %1, the same in every summary report").arg(chart.axisMaximum);
    for (int o = 1; o <= OrientationCount; ++o)
        chart.categories << QString::fromUtf8(orientationName(o));
    // Names, colours and values are added in the same pass, so that one index means the same
    // criterion in all three lists. Each list of values has one entry per orientation, in the
    // order of the categories.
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
    const std::vector<Criterion> kinds = orientationFigures(d);
    // A single criterion for which higher is better is enough to drop the word "lowest", which
    // would then be untrue of its column.
    const QString best = std::all_of(kinds.begin(), kinds.end(), [](const Criterion& c) { return c.lowerIsBetter(); })
                             ? QStringLiteral("1 = lowest, the best")
                             : QStringLiteral("1 = the best");
    // In the second text the first arg fills both places marked %1. The calls must stay in this
    // order, because each fills the lowest-numbered marker left.
    canvas.paragraph(option == benchmark
                         ? QStringLiteral("This option's figures at each orientation, with its rank among the %1 "
                                          "options there (%2).")
                               .arg(d.optionCount())
                               .arg(best)
                         : QStringLiteral("This option's figures (This) beside those of the benchmark, option %1 "
                                          "(Opt. %1), with this option's rank among the %2 options at each "
                                          "orientation (%3).")
                               .arg(benchmark)
                               .arg(d.optionCount())
                               .arg(best),
                     9);
    writeOrientationTables(canvas, d, option);
    // The negative skip moves back up by 4 points, which brings the key closer to the table it
    // explains.
    canvas.skip(-4);
    writeScaleKey(canvas,
                  QStringLiteral("Shade of this option's figures: where each lies between the best and the worst "
                                 "of the %1 there.")
                      .arg(d.optionCount()),
                  10);
}

// A chart of the figures of the kinds the dataset has, kept on one page;
// none when it has none of them.
void writeChart(PdfCanvas& canvas, const FacadeDataset& d, int option, std::initializer_list<CriterionId> kinds,
                const QString& title, const QString& unit, double gapAfter)
{
    const double chartHeight = 160;
    std::vector<CriterionId> held;
    // The kinds keep the order they were given in, which becomes the order of the series.
    std::copy_if(kinds.begin(), kinds.end(), std::back_inserter(held),
                 [&d](CriterionId k) { return datasetHas(d, criterion(k)); });
    // Returning before any room is taken means that a chart without figures leaves no gap.
    if (held.empty())
        return;
    // Room is made before canvas.y() is read below, as making it can change the position on the
    // page.
    canvas.ensureRoom(chartHeight);
    const BarChart chart = orientationChart(d, option, held, title, unit);
    paintBarChart(canvas.painter(), QRectF(0, canvas.y(), canvas.width(), chartHeight), chart);
    // The chart is drawn straight through the painter into a rectangle, so the canvas has to be
    // moved past it here, or what follows would be drawn over it.
    canvas.skip(chartHeight + gapAfter);
}

void writeCharts(PdfCanvas& canvas, const FacadeDataset& d, int option)
{
    canvas.bookmark(QStringLiteral("Charts by orientation"));
    // The series of a chart share one axis and so must share a unit; that is why loads per floor
    // area and annual demand have a chart each.
    writeChart(canvas, d, option, {CriterionId::PeakHeating, CriterionId::PeakCooling, CriterionId::PeakSolar},
               QStringLiteral("Peak loads and peak solar gain"), QStringLiteral("W/m² floor area"), 8);
    writeChart(canvas, d, option, {CriterionId::AnnualHeating, CriterionId::AnnualCooling},
               QStringLiteral("Annual demand"), QStringLiteral("kWh/m² floor area"), 0);
}

// The same text serves as the document's title, its first bookmark and the heading on the page.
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
    // The callback refers to info and to the parameters, so it relies on being run before this
    // function returns. The text that writeDocument gives back is passed on unchanged to the
    // caller.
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
