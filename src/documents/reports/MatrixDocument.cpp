#include "documents/reports/MatrixDocument.h"

#include "core/dataset/DataNotices.h"
#include "documents/pdf/ColourScale.h"
#include "documents/pdf/DocumentWriter.h"
#include "documents/reports/FigureCells.h"

namespace vitrana::documents {
namespace {

constexpr double NumberWidth = 36;
constexpr double MarkerWidth = 10;
constexpr double NameWidth = 254;

// Option number, benchmark mark and name; the benchmark row is bold.
QList<TableCell> optionCells(const FacadeDataset& d, int option)
{
    const bool benchmark = option == d.benchmarkOption();
    return {TableCell{QString::number(option), Qt::transparent, benchmark},
            TableCell{benchmark ? QStringLiteral("*") : QString(), Qt::transparent, true},
            TableCell{QString::fromStdString(d.optionName(option)), Qt::transparent, benchmark}};
}

Table matrixTable(const FacadeDataset& d, const std::vector<Criterion>& kinds, int orientation, double columnWidth)
{
    Table table;
    table.rowHeight = 11.2;
    table.widths << NumberWidth << MarkerWidth << NameWidth;
    table.alignments << Qt::AlignRight << Qt::AlignLeft << Qt::AlignLeft;
    table.header << TableCell{QStringLiteral("Option")} << TableCell{} << TableCell{QStringLiteral("Name")};
    for (const Criterion& kind : kinds) {
        table.widths << columnWidth;
        table.alignments << Qt::AlignRight;
        table.header << TableCell{headingWithUnit(kind, d)};
    }
    for (int option : d.optionNumbers()) {
        QList<TableCell> row = optionCells(d, option);
        for (const Criterion& kind : kinds)
            row << TableCell{fixedText(kind.valueOf(d, option, orientation), kind.decimals),
                             shadeFor(d, kind, option, orientation), option == d.benchmarkOption()};
        table.rows << row;
    }
    return table;
}

void writeOrientationPage(PdfCanvas& canvas, const FacadeDataset& d, int o)
{
    const QString name = QString::fromUtf8(orientationName(o));
    canvas.section(QStringLiteral("Comparison matrix: %1").arg(name));
    writeScaleKey(canvas,
                  QStringLiteral("Each figure is shaded by where it lies between the best (lightest) and the worst "
                                 "(darkest) figure of its column, over the %2 options facing %1; lower is better in "
                                 "every column. Bold type and * mark the benchmark, option %3. Cost and daylight "
                                 "factor: last page.")
                      .arg(name)
                      .arg(d.optionCount())
                      .arg(d.benchmarkOption()),
                  6);
    canvas.table(matrixTable(d, orientationFigures(d), o, 92.8));
}

void writeOptionPage(PdfCanvas& canvas, const FacadeDataset& d)
{
    canvas.section(QStringLiteral("Comparison matrix: figures of each option"));
    writeScaleKey(canvas,
                  QStringLiteral("The same at every orientation. Each figure is shaded by where it lies between "
                                 "the best (lightest) and the worst (darkest) figure of its column: higher is better "
                                 "for the daylight factor, lower for cost and cost index. Bold type and * mark the "
                                 "benchmark, option %1. %2")
                      .arg(d.benchmarkOption())
                      .arg(QString::fromStdString(costBasisSentence(d))),
                  6);
    Table perOption = matrixTable(d, optionFigures(d), 1, 90);
    perOption.widths << 110 << 82;
    perOption.alignments << Qt::AlignLeft << Qt::AlignLeft;
    perOption.header << TableCell{QStringLiteral("Glazing type")} << TableCell{QStringLiteral("Shading device")};
    const std::span<const int> options = d.optionNumbers();
    for (std::size_t row = 0; row < options.size(); ++row)
        perOption.rows[qsizetype(row)] << TableCell{glazingTypeText(d, options[row])}
                                       << TableCell{shadingDevice(d, options[row])};
    canvas.table(perOption);
}

}  // namespace

QString writeMatrix(const FacadeDataset& d, const QString& path)
{
    const DocumentInfo info{QStringLiteral("Vitrana comparison matrix"),
                            QStringLiteral("Peak loads, solar gains, annual demand, daylight factor and cost of the "
                                           "%1 glazed façade options at the eight orientations")
                                .arg(d.optionCount()),
                            QPageLayout::Landscape};
    return writeDocument(path, info, [&](PdfCanvas& canvas) {
        // Each orientation's table takes a while to fill at 10,000 options:
        // a cancelled matrix fills no more of them.
        for (int o = 1; o <= OrientationCount && !canvas.stopped(); ++o) {
            if (o > 1)
                canvas.newPage();
            writeOrientationPage(canvas, d, o);
        }
        canvas.newPage();
        if (!canvas.stopped())
            writeOptionPage(canvas, d);
    });
}

}  // namespace vitrana::documents
