/*
 * Builds the technical document as a PDF: numbered sections of text, bullets and tables filled
 * from one dataset. The section writers share no state of their own; they write to the canvas they
 * are given and, where they need figures, read the dataset. The one public function passes a
 * lambda that calls them in turn to writeDocument() and returns its text result. Counts, names and
 * figures are read at writing time, while much of the explaining prose is fixed text.
 */
#include "documents/reports/TechnicalDocument.h"

#include "core/dataset/DataNotices.h"
#include "core/dataset/Definitions.h"
#include "documents/pdf/DocumentWriter.h"
#include "documents/reports/FigureCells.h"
#include "documents/reports/OptionLists.h"

#include <algorithm>

namespace vitrana::documents {
namespace {

void writeDataset(PdfCanvas& canvas, const FacadeDataset& d)
{
    canvas.section(QStringLiteral("1. The dataset"));
    canvas.paragraph(
        QStringLiteral("Vitrana carries pre-calculated performance and cost figures for %1 numbered glazed façade "
                       "options, built into the program; it reads no data files. For each option and each of eight "
                       "orientations it holds the peak heating load, the peak cooling load and the peak solar gain "
                       "(W/m² floor area) and the annual heating and annual cooling demand (kWh/m² floor area). For "
                       "each option alone it holds the average daylight factor (per cent), the glazing type, whether "
                       "the option has a shading device, the façade cost (£/m² façade area) and the cost index.")
            .arg(d.optionCount()),
        10, true);
    canvas.paragraph(
        QStringLiteral("The orientations, in the order of the program's list: ") +
            [] {
                // Orientations are numbered from 1 up to and including OrientationCount, here as
                // in the ranges table, so a loop from 0 would ask for a name that the numbering
                // does not have.
                QStringList names;
                for (int o = 1; o <= OrientationCount; ++o)
                    names << QString::fromUtf8(orientationName(o));
                return names.join(QStringLiteral(", "));
            }()
            + QStringLiteral("."),
        10, true);

    // Seven widths, 515 in total, and seven alignments are fixed here, while the header gets four
    // fixed cells plus one for each entry of optionFigures(). The columns agree only while that
    // list has three entries; another figure needs its own width and alignment here.
    Table options;
    options.widths << 34 << 221 << 96 << 40 << 40 << 44 << 40;
    options.alignments << Qt::AlignRight << Qt::AlignLeft << Qt::AlignLeft << Qt::AlignLeft << Qt::AlignRight
                       << Qt::AlignRight << Qt::AlignRight;
    options.header << TableCell{QStringLiteral("Option")} << TableCell{QStringLiteral("Name")}
                   << TableCell{QStringLiteral("Glazing type")} << TableCell{QStringLiteral("Shading device")};
    for (const Criterion& kind : optionFigures(d))
        options.header << TableCell{headingWithUnit(kind, d)};
    for (int option : d.optionNumbers()) {
        QList<TableCell> row = {
            TableCell{QString::number(option)}, TableCell{QString::fromStdString(d.optionName(option))},
            TableCell{glazingTypeText(d, option)},
            TableCell{d.GlzShding(option) == WithShading ? QStringLiteral("yes") : QStringLiteral("no")}};
        // The header was filled from the same list in the same order, which keeps each figure
        // under its heading. The 1 is an orientation: these figures belong to the option alone, so
        // it serves only to fill the argument.
        for (const Criterion& kind : optionFigures(d))
            row << TableCell{fixedText(kind.valueOf(d, option, 1), kind.decimals)};
        options.rows << row;
    }
    canvas.table(options);
}

void writeLimits(PdfCanvas& canvas, const FacadeDataset& d)
{
    canvas.section(QStringLiteral("2. What the data are and are not"));
    canvas.paragraph(QStringLiteral("The data carry two notices, shown on Vitrana's splash window and at the foot of "
                                    "every summary report:"),
                     10, true);
    // Drops the first three characters of the notice, whatever they are: "abcdef" would become
    // "def". A change to how the notices begin must be matched here and in the next line, or the
    // bullets lose text or keep part of the prefix.
    canvas.bullet(QString::fromStdString(firstNotice(d.optionCount())).mid(3));
    canvas.bullet(QString::fromStdString(secondNotice(d)).mid(3));
    canvas.paragraph(
        QStringLiteral("The figures come without a description of how they were calculated: the dataset "
                       "states no building, climate, occupancy or calculation settings, so this document states "
                       "none either. Read them, as the notices ask, to compare the %1 façade options with each "
                       "other.")
            .arg(d.optionCount()),
        10, true);
}

// The text of a glazing type's entry, without trailing blanks.
QString glazingTypeName(const FacadeDataset& d, int code)
{
    // Codes count from 1 and the list from 0, so code 1 reads entry 0. The caller's loop keeps the
    // code between 1 and the size of the list; a code of 0 would wrap to a huge index.
    return QString::fromStdString(d.glazingTypes().at(static_cast<std::size_t>(code - 1))).trimmed();
}

void writeCodes(PdfCanvas& canvas, const FacadeDataset& d)
{
    // The lead-in is made before the heading because its measured height, plus 30, goes into the
    // section() call.
    const QString leadIn =
        QStringLiteral("Each option has one of four glazing types, the entries of the program's glazing type list:");
    canvas.section(QStringLiteral("3. Glazing types and shading"), canvas.paragraphHeight(leadIn) + 30);
    canvas.paragraph(leadIn, 10);
    for (int code = 1; code <= int(d.glazingTypes().size()); ++code) {
        // An option is listed under the one code it equals, so no option appears in two bullets,
        // and a code that no option uses still gets its bullet, with the text optionsText() gives
        // for an empty list.
        const QList<int> options = optionsWhere(d, [&](int option) { return d.GlzTypes(option) == code; });
        // The name and the option list go in through a single arg() call, so a percent sign with a
        // digit inside the name is not taken for a placeholder.
        canvas.bullet(QStringLiteral("%1, %2: %3").arg(code).arg(glazingTypeName(d, code), optionsText(options)));
    }
    const QList<int> shaded = optionsWhere(d, [&](int option) { return d.GlzShding(option) == WithShading; });
    canvas.paragraph(shadingSentence(shaded, d.optionCount()), 10, true);
}

// The option's name without the catalogue's "(Benchmark)" mark.
QString unmarkedName(const FacadeDataset& d, int option)
{
    // The blank before the bracket goes too, so "Name (Benchmark)" gives "Name"; a name without
    // the mark comes back unchanged.
    return QString::fromStdString(d.optionName(option)).remove(QStringLiteral(" (Benchmark)"));
}

// What the benchmark section says of the costs' basis: the compiled-in
// dataset's words, else the file's basis or that none is stated.
QString basisSentence(const FacadeDataset& d)
{
    if (d.isBuiltIn())
        return QStringLiteral("The cost figures are based on 1Q/2004 South East England numbers, are only "
                              "indicative, and serve only to compare façade systems.");
    return QString::fromStdString(costBasisSentence(d));
}

void writeBenchmark(PdfCanvas& canvas, const FacadeDataset& d)
{
    canvas.section(QStringLiteral("4. The benchmark and the cost index"));
    // The index is only described here, not calculated: with a benchmark cost of 500 at index 100,
    // a cost of 612 would have index 122, from 122.4. Placeholders 3 and 4 are used twice, so the
    // formula cannot disagree with the figures quoted before it.
    canvas.paragraph(
        QStringLiteral("Option %1, %2, is the benchmark. Its façade cost, %3 £/m² façade area, is index %4, and every "
                       "option's cost index is the whole number nearest to %4 × its cost ÷ %3. %5 %6")
            .arg(QString::number(d.benchmarkOption()), unmarkedName(d, d.benchmarkOption()),
                 figureText(d.FacCost(d.benchmarkOption())), figureText(d.CostIndex(d.benchmarkOption())),
                 costExtremesSentence(cheapestOptions(d), dearestOptions(d)), basisSentence(d)),
        10, true);
}

// "37.2 to 104.2": the lowest and highest figure of the dataset's options.
QString rangeText(const FacadeDataset& d, const Criterion& kind, int orientation)
{
    const FigureRange range = figureRange(d, kind, orientation);
    return QStringLiteral("%1 to %2").arg(fixedText(range.low, kind.decimals), fixedText(range.high, kind.decimals));
}

// Widths, alignments and header cells grow together in one loop, so the columns match however many
// figures orientationFigures() returns. With five, the width is 60 + 5 × 91 = 515, the same as the
// options table.
Table rangesTable(const FacadeDataset& d)
{
    Table ranges;
    ranges.widths << 60;
    ranges.alignments << Qt::AlignLeft;
    ranges.header << TableCell{QStringLiteral("Orientation")};
    for (const Criterion& kind : orientationFigures(d)) {
        ranges.widths << 91;
        ranges.alignments << Qt::AlignHCenter;
        ranges.header << TableCell{headingWithUnit(kind, d)};
    }
    for (int o = 1; o <= OrientationCount; ++o) {
        QList<TableCell> row = {TableCell{QString::fromUtf8(orientationName(o))}};
        for (const Criterion& kind : orientationFigures(d))
            row << TableCell{rangeText(d, kind, o)};
        ranges.rows << row;
    }
    return ranges;
}

void writeRanges(PdfCanvas& canvas, const FacadeDataset& d)
{
    // Neither figure depends on orientation, so their ranges are taken once, at orientation 1, and
    // quoted in the lead-in instead of filling table columns with repeated values.
    const Criterion& daylight = criterion(CriterionId::DaylightFactor);
    const Criterion& cost = criterion(CriterionId::Cost);
    const QString leadIn = QStringLiteral("The lowest and highest figure of the %1 options at each orientation. The "
                                          "daylight factor (%2 %) and the façade cost (%3 £/m² façade area) do not "
                                          "depend on orientation.")
                               .arg(QString::number(d.optionCount()), rangeText(d, daylight, 1), rangeText(d, cost, 1));
    // The table is complete before the heading is written, since section() is given the height of
    // the lead-in plus that of the table's start.
    const Table ranges = rangesTable(d);
    canvas.section(QStringLiteral("6. Ranges at each orientation"),
                   canvas.paragraphHeight(leadIn) + canvas.tableStartHeight(ranges));
    canvas.paragraph(leadIn, 10, true);
    canvas.table(ranges);
}

void writeDefinitions(PdfCanvas& canvas)
{
    canvas.section(QStringLiteral("5. Definitions"));
    for (const Definition& definition : definitions())
        canvas.bullet(QString::fromUtf8(definition.term) + QStringLiteral(" ") + QString::fromUtf8(definition.text));
}

}  // namespace

QString writeTechnicalDocument(const FacadeDataset& d, const QString& path)
{
    const DocumentInfo info{QStringLiteral("Vitrana technical document"),
                            QStringLiteral("What the figures of the %1 glazed façade options are, their units, "
                                           "codes and limits")
                                .arg(d.optionCount()),
                            QPageLayout::Portrait};
    // The section numbers are written into the headings, so these calls must stay in numerical
    // order, which differs from the order of the functions above. The lambda holds references to
    // local variables and must therefore run before writeDocument() returns.
    return writeDocument(path, info, [&](PdfCanvas& canvas) {
        canvas.heading(info.title, 18);
        writeDataset(canvas, d);
        writeLimits(canvas, d);
        writeCodes(canvas, d);
        writeBenchmark(canvas, d);
        writeDefinitions(canvas);
        writeRanges(canvas, d);
    });
}

}  // namespace vitrana::documents
