/*
 * Writes a landscape PDF that compares the façade options in shaded tables: one table for each
 * orientation, each begun on a new page, and a last one for the figures that do not depend on
 * orientation. Both sorts of table come from matrixTable, which makes a column of each figure kind
 * and a row of each option number. writeMatrix then adds two text columns to the last table before
 * drawing it. The canvas keeps the position on the page, so the output follows the order of the
 * calls.
 */
#include "MatrixDocument.h"

#include "Catalogue.h"
#include "Figures.h"
#include "PdfCanvas.h"

namespace vitrana::documents {
namespace {

constexpr double NameWidth = 250;

QList<TableCell> optionCells(int option)
{
    const QString marker = option == BenchmarkOption ? QStringLiteral(" *") : QString();
    const bool bold = option == BenchmarkOption;
    return {TableCell{QString::number(option) + marker, Qt::transparent, bold},
            TableCell{QString::fromUtf8(catalogueEntry(option).name), Qt::transparent, bold}};
}

// A template, so that it takes either list of figure kinds whatever its container type. Row n - 1
// of the result holds option n, which writeMatrix relies on when it extends the rows.
template <typename Kinds>
Table matrixTable(const FacadeDataset& d, const Kinds& kinds, int orientation, double columnWidth)
{
    Table table;
    // Both values are below the defaults of 7.5 and 13: 37 rows take 444 points instead of 481.
    table.fontSize = 7;
    table.rowHeight = 12;
    table.widths << 32 << NameWidth;
    table.header << TableCell{QStringLiteral("Option")} << TableCell{QStringLiteral("Name")};
    for (const FigureKind& kind : kinds) {
        table.widths << columnWidth;
        table.header << TableCell{kind.heading};
    }
    for (int option = 1; option <= OptionCount; ++option) {
        QList<TableCell> row = optionCells(option);
        for (const FigureKind& kind : kinds)
            row << TableCell{figureText(kind.read(d, option, orientation)), shadeFor(d, kind, option, orientation),
                             option == BenchmarkOption};
        table.rows << row;
    }
    return table;
}

const QString Legend = QStringLiteral("Cells are shaded from green (best of the 37 options) through yellow to red "
                                      "(worst); lower is better for loads, demand and cost, higher for the daylight "
                                      "factor. An asterisk and bold type mark the benchmark, option 5.");

}  // namespace

bool writeMatrix(const FacadeDataset& d, const QString& path)
{
    PdfCanvas canvas(path, QPageLayout::Landscape, QStringLiteral("Vitrana comparison matrix"));
    if (!canvas.isOpen())
        return false;
    for (int o = 1; o <= OrientationCount; ++o) {
        if (o > 1)
            canvas.newPage();
        canvas.heading(QStringLiteral("Comparison matrix: %1").arg(QString::fromUtf8(orientationName(o))), 13);
        canvas.paragraph(QStringLiteral("Peak loads and solar gains in W/m² floor area, annual demand in kWh/m² floor "
                                        "area, at orientation %1. ")
                                 .arg(QString::fromUtf8(orientationName(o)))
                             + Legend,
                         7.5);
        canvas.table(matrixTable(d, orientationFigures(), o, 88));
    }
    canvas.newPage();
    canvas.heading(QStringLiteral("Comparison matrix: figures of each option"), 13);
    canvas.paragraph(QStringLiteral("Daylight factor in per cent, cost in £/m² façade area, cost index with option 5 "
                                    "as 100; none of them varies with orientation. ")
                         + Legend,
                     7.5);
    // Orientations count from 1, so 0 names none of them; it only fills the parameter, since these
    // figures do not vary with orientation.
    Table perOption = matrixTable(d, optionFigures(), 0, 70);
    perOption.widths << 110 << 90;
    perOption.header << TableCell{QStringLiteral("Glazing type")} << TableCell{QStringLiteral("Shading device")};
    // Option 5, for example, gets its two texts in rows[4]. They must come in the order of the two
    // headings added above.
    for (int option = 1; option <= OptionCount; ++option)
        perOption.rows[option - 1] << TableCell{glazingTypeText(option)} << TableCell{shadingDevice(option)};
    canvas.table(perOption);
    return canvas.finish();
}

}  // namespace vitrana::documents
