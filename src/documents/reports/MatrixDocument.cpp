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
// The least width of a figure's column at an orientation, and the room of
// a table's figures beside the options' numbers and names: five columns of
// the least width, as the built-in dataset's five figures take, which reach
// 2 points into the right margin of the page.
constexpr double FigureWidth = 92.8;
constexpr double FiguresRoom = 5 * FigureWidth;

// Option number, benchmark mark and name; the benchmark row is bold.
QList<TableCell> optionCells(const FacadeDataset& d, int option)
{
    const bool benchmark = option == d.benchmarkOption();
    return {TableCell{QString::number(option), Qt::transparent, benchmark},
            TableCell{benchmark ? QStringLiteral("*") : QString(), Qt::transparent, true},
            TableCell{QString::fromStdString(d.optionName(option)), Qt::transparent, benchmark}};
}

// A column of figures of a criterion: its decimals and width.
struct FigureColumn {
    Criterion kind;
    int decimals;
    double width;
};

// The columns of the criteria, each at least `least` points wide and wide
// enough for its every figure and its heading's longest word.
QList<FigureColumn> figureColumns(PdfCanvas& canvas, const FacadeDataset& d, const std::vector<Criterion>& kinds,
                                  int orientation, double least)
{
    QList<FigureColumn> columns;
    for (const Criterion& kind : kinds) {
        const int decimals = columnDecimals(d, kind);
        QStringList texts;
        for (int option : d.optionNumbers())
            texts << fixedText(kind.valueOf(d, option, orientation), decimals);
        columns << FigureColumn{kind, decimals,
                                std::max(least, canvas.columnWidth(texts, headingWithUnit(kind, d), 8))};
    }
    return columns;
}

Table matrixTable(const FacadeDataset& d, const QList<FigureColumn>& columns, int orientation)
{
    Table table;
    table.rowHeight = 11.2;
    table.widths << NumberWidth << MarkerWidth << NameWidth;
    table.alignments << Qt::AlignRight << Qt::AlignLeft << Qt::AlignLeft;
    table.header << TableCell{QStringLiteral("Option")} << TableCell{} << TableCell{QStringLiteral("Name")};
    for (const FigureColumn& column : columns) {
        table.widths << column.width;
        table.alignments << Qt::AlignRight;
        table.header << TableCell{headingWithUnit(column.kind, d)};
    }
    for (int option : d.optionNumbers()) {
        QList<TableCell> row = optionCells(d, option);
        for (const FigureColumn& c : columns)
            row << TableCell{fixedText(c.kind.valueOf(d, option, orientation), c.decimals),
                             shadeFor(d, c.kind, option, orientation), option == d.benchmarkOption()};
        table.rows << row;
    }
    return table;
}

// The criteria's tables at an orientation: as many columns in each as the
// page has room for beside the options' numbers and names.
void writeMatrixTables(PdfCanvas& canvas, const FacadeDataset& d, const std::vector<Criterion>& kinds, int o)
{
    const QList<FigureColumn> columns = figureColumns(canvas, d, kinds, o, FigureWidth);
    QList<double> widths;
    for (const FigureColumn& column : columns)
        widths << column.width;
    for (const QList<qsizetype>& group : columnGroups(widths, FiguresRoom)) {
        QList<FigureColumn> grouped;
        for (qsizetype i : group)
            grouped << columns[i];
        canvas.table(matrixTable(d, grouped, o));
    }
}

// "lower is better in every column", or which columns are better higher.
QString betterText(const std::vector<Criterion>& kinds)
{
    QStringList higher;
    for (const Criterion& kind : kinds) {
        if (!kind.lowerIsBetter())
            higher << QString::fromUtf8(kind.label);
    }
    if (higher.isEmpty())
        return QStringLiteral("lower is better in every column");
    return QStringLiteral("higher is better for %1, lower for the others").arg(higher.join(QStringLiteral(", ")));
}

void writeOrientationPage(PdfCanvas& canvas, const FacadeDataset& d, int o)
{
    const QString name = QString::fromUtf8(orientationName(o));
    canvas.section(QStringLiteral("Comparison matrix: %1").arg(name));
    writeScaleKey(canvas,
                  QStringLiteral("Each figure is shaded by where it lies between the best (lightest) and the worst "
                                 "(darkest) figure of its column, over the %2 options facing %1; %4. Bold type and * "
                                 "mark the benchmark, option %3. Cost and daylight "
                                 "factor: last page.")
                      .arg(name, QString::number(d.optionCount()), QString::number(d.benchmarkOption()),
                           betterText(orientationFigures(d))),
                  6);
    writeMatrixTables(canvas, d, orientationFigures(d), o);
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
    Table perOption = matrixTable(d, figureColumns(canvas, d, optionFigures(d), 1, 90), 1);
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
