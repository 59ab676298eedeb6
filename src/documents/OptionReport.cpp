/*
 * Writes the summary report of one option as a portrait PDF: its key figures, a table that sets it
 * against the benchmark at each orientation, a bar chart of the same figures and the notices at
 * the foot. The table and the chart both walk orientationFigures(), so a kind added there appears
 * in both. The helpers build plain Table and BarChart values, and writeOptionReport places them
 * from top to bottom on the canvas.
 */
#include "OptionReport.h"

#include "BarChartPainter.h"
#include "Catalogue.h"
#include "DataNotices.h"
#include "Figures.h"
#include "OptionFilter.h"
#include "PdfCanvas.h"

namespace vitrana::documents {
namespace {

// Handed to the chart as a whole; its order is meant to go with the order of orientationFigures(),
// one colour for each series.
const QList<QColor> SeriesColours = {QColor(32, 159, 223), QColor(153, 202, 83), QColor(246, 166, 37),
                                     QColor(109, 95, 213), QColor(191, 89, 62)};

void writeKeyFigures(PdfCanvas& canvas, const FacadeDataset& d, int option)
{
    const QStringList lines = {
        QStringLiteral("Glazing type: %1").arg(glazingTypeText(option)),
        QStringLiteral("Shading device: %1").arg(shadingDevice(option)),
        QStringLiteral("Average daylight factor: %1 %").arg(figureText(d.DaylightFactors(option))),
        QStringLiteral("Façade cost: %1 £/m² façade area").arg(d.FacCost(option)),
        QStringLiteral("Cost index: %1 (base 100 = option %2, the benchmark)")
            .arg(d.CostIndex(option))
            .arg(BenchmarkOption),
    };
    for (const QString& line : lines)
        canvas.paragraph(line, 10.5);
}

Table orientationTable(const FacadeDataset& d, int option)
{
    Table table;
    table.widths << 58;
    table.header << TableCell{QStringLiteral("Orientation")};
    // An empty group over the Orientation column. The spans have to add up to the number of
    // columns, so without it each kind's heading would sit one column too far left.
    table.headerGroups << qMakePair(QString(), 1);
    for (const FigureKind& kind : orientationFigures()) {
        // Three columns for each kind, 91 points together, matching the span of 3 below and the
        // three cells added for each kind in every row.
        table.widths << 32 << 32 << 27;
        table.header << TableCell{QStringLiteral("This")} << TableCell{QStringLiteral("Opt. 5")}
                     << TableCell{QStringLiteral("Rank")};
        table.headerGroups << qMakePair(kind.heading, 3);
    }
    for (int o = 1; o <= OrientationCount; ++o) {
        QList<TableCell> row = {TableCell{QString::fromUtf8(orientationName(o))}};
        for (const FigureKind& kind : orientationFigures()) {
            // Only this option's figure is shaded and bold; the benchmark's stays plain for
            // reference. In the report of option 5 the two figures are equal.
            row << TableCell{figureText(kind.read(d, option, o)), shadeFor(d, kind, option, o), true}
                << TableCell{figureText(kind.read(d, BenchmarkOption, o))}
                << TableCell{QString::number(rankOf(d, kind, option, o))};
        }
        table.rows << row;
    }
    return table;
}

BarChart figuresChart(const FacadeDataset& d, int option)
{
    BarChart chart;
    chart.title = QStringLiteral("Figures of option %1 by orientation").arg(option);
    chart.valueAxisTitle = QStringLiteral("W/m² or kWh/m² floor area");
    chart.colours = SeriesColours;
    for (int o = 1; o <= OrientationCount; ++o)
        chart.categories << QString::fromUtf8(orientationName(o));
    // Each inner list holds one series, with its values in the order of the categories:
    // values[s][o - 1] is kind s at orientation o.
    for (const FigureKind& kind : orientationFigures()) {
        chart.series << kind.heading;
        QList<double> values;
        for (int o = 1; o <= OrientationCount; ++o)
            values << kind.read(d, option, o);
        chart.values << values;
    }
    return chart;
}

}  // namespace

bool writeOptionReport(const FacadeDataset& d, int option, const QString& path)
{
    const QString entry = QString::fromStdString(resultEntry(option));
    PdfCanvas canvas(path, QPageLayout::Portrait, entry + QStringLiteral(" summary report"));
    if (!canvas.isOpen())
        return false;
    // Passing both texts to one arg call fills them in a single pass, so a per cent sign and digit
    // inside a name would not be taken for a place marker.
    canvas.heading(QStringLiteral("%1: %2").arg(entry, QString::fromUtf8(catalogueEntry(option).name)), 15);
    canvas.paragraph(QStringLiteral("Vitrana summary report"), 9);
    canvas.skip(4);
    writeKeyFigures(canvas, d, option);
    canvas.skip(6);

    canvas.paragraph(
        QStringLiteral("Peak loads and solar gains in W/m² floor area, annual demand in kWh/m² floor area, "
                       "for this option (This) and the benchmark option 5 (Opt. 5), with this option's "
                       "rank among the 37 options at each orientation (1 = lowest)."),
        8.5);
    canvas.table(orientationTable(d, option));

    const double chartHeight = 250;
    // Must come before canvas.y() is read, because a page break moves the position. The chart is
    // painted straight through the painter, which leaves that position alone, so the skip
    // afterwards moves past it by the same height.
    canvas.ensureRoom(chartHeight);
    paintBarChart(canvas.painter(), QRectF(0, canvas.y(), canvas.width(), chartHeight), figuresChart(d, option));
    canvas.skip(chartHeight);

    canvas.footer({QStringLiteral("Important: "), QString::fromUtf8(FirstNotice), QString::fromUtf8(SecondNotice)});
    return canvas.finish();
}

}  // namespace vitrana::documents
