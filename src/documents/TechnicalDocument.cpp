/*
 * Writes the technical document, a portrait PDF of six numbered sections on the dataset, the
 * glazing types, the benchmark, the definitions, the filter and the ranges and charts. Each
 * section has its own function that adds to the shared canvas, and writeTechnicalDocument calls
 * them in the order of the numbers typed in their headings. The table and the orientation list of
 * section 1 and the definitions of section 4 are read from the program's data. The other sections
 * are fixed prose, so a change to the data or the rules they describe has to be made in their text
 * too.
 */
#include "TechnicalDocument.h"

#include "Catalogue.h"
#include "Definitions.h"
#include "Figures.h"
#include "PdfCanvas.h"

namespace vitrana::documents {
namespace {

void writeDataset(PdfCanvas& canvas, const FacadeDataset& d)
{
    canvas.heading(QStringLiteral("1. The dataset"), 13);
    canvas.paragraph(
        QStringLiteral("Vitrana carries pre-calculated performance and cost figures for 37 numbered glazed façade "
                       "options, built into the program; it reads no data files. For each option and each of eight "
                       "orientations it holds the peak heating load, the peak cooling load and the peak solar gain "
                       "(W/m² floor area) and the annual heating and annual cooling demand (kWh/m² floor area). For "
                       "each option alone it holds the average daylight factor (per cent), the glazing type, whether "
                       "the option has a shading device, the façade cost (£/m² façade area) and the cost index."),
        10, true);
    // The names are gathered by a lambda called on the spot, so the sentence follows the numbering
    // of orientationName from 1 to OrientationCount and ends in a full stop without a trailing
    // comma.
    canvas.paragraph(
        QStringLiteral("The orientations, in the order of the program's list: ") +
            [] {
                QStringList names;
                for (int o = 1; o <= OrientationCount; ++o)
                    names << QString::fromUtf8(orientationName(o));
                return names.join(QStringLiteral(", "));
            }()
            + QStringLiteral("."),
        10, true);

    // Seven widths, seven headings and seven cells in each row must stay in step. The widths add
    // up to 515 points, which leaves 80 of the 595 points across an A4 page for margins.
    Table options;
    options.widths << 30 << 235 << 95 << 55 << 40 << 30 << 30;
    options.header << TableCell{QStringLiteral("Option")} << TableCell{QStringLiteral("Name")}
                   << TableCell{QStringLiteral("Glazing type")} << TableCell{QStringLiteral("Shading")}
                   << TableCell{QStringLiteral("Daylight")} << TableCell{QStringLiteral("Cost")}
                   << TableCell{QStringLiteral("Index")};
    for (int option = 1; option <= OptionCount; ++option) {
        options.rows << QList<TableCell>{
            TableCell{QString::number(option)},
            TableCell{QString::fromUtf8(catalogueEntry(option).name)},
            TableCell{glazingTypeText(option)},
            TableCell{d.GlzShding(option) == WithShading ? QStringLiteral("yes") : QStringLiteral("no")},
            TableCell{figureText(d.DaylightFactors(option))},
            TableCell{QString::number(d.FacCost(option))},
            TableCell{QString::number(d.CostIndex(option))}};
    }
    canvas.table(options);
}

// The option ranges are typed here, while the table of section 1 takes the same facts from the
// dataset, so both must agree. They cover each option once: 26 + 6 + 4 + 1 = 37. The shading
// sentence counts 12 options from 15 to 26 and four more, 16 in all, which leaves the 21 without a
// device.
void writeCodes(PdfCanvas& canvas)
{
    canvas.heading(QStringLiteral("2. Glazing types and shading"), 13);
    canvas.paragraph(QStringLiteral("Each option has one of four glazing types, the entries of the program's glazing "
                                    "type list:"),
                     10);
    canvas.bullet(QStringLiteral("1, Double Glazed: options 1 to 26"));
    canvas.bullet(QStringLiteral("2, Vented Façade (500mm): options 27 to 32"));
    canvas.bullet(QStringLiteral("3, Vented Façade (250mm): options 33 to 36"));
    canvas.bullet(QStringLiteral("4, Triple Glazed: option 37"));
    canvas.paragraph(QStringLiteral("Options 15 to 26, 31, 32, 34 and 36 have a shading device (louvres, fins, "
                                    "overhangs or blinds, as their names say); the other 21 options have none."),
                     10, true);
}

// The numbers in the text follow from its own formula: 100 × 400 ÷ 415 is 96.4, so index 96, and
// 100 × 815 ÷ 415 is 196.4, so index 196. A new benchmark or a changed cost alters several of them
// at once.
void writeBenchmark(PdfCanvas& canvas)
{
    canvas.heading(QStringLiteral("3. The benchmark and the cost index"), 13);
    canvas.paragraph(
        QStringLiteral("Option 5, Hard Coat Low-E 3200mm Height DGU, is the benchmark. Its façade cost, 415 £/m² "
                       "façade area, is index 100, and every option's cost index is the whole number nearest to "
                       "100 × its cost ÷ 415. Options 1 and 2 are the cheapest (400, index 96); options 17 and 32 "
                       "the dearest (815, index 196). The cost figures are based on 1Q/2004 South East England "
                       "numbers and are only indicative."),
        10, true);
}

// The only section after the first with text that is not typed here: each entry of definitions()
// becomes one bullet, in the list's order, its term and text joined by a space. The bytes are read
// as UTF-8, which keeps signs such as ² intact.
void writeDefinitions(PdfCanvas& canvas)
{
    canvas.heading(QStringLiteral("4. Definitions"), 13);
    for (const Definition& definition : definitions())
        canvas.bullet(QString::fromUtf8(definition.term) + QStringLiteral(" ") + QString::fromUtf8(definition.text));
}

// Tells the reader the rules of the selection; nothing here runs the filter. Since equality passes
// in both directions, a threshold of 100 lets a peak cooling of 100 through and stops 100.1, while
// a daylight threshold of 2 lets 2 through and stops 1.9.
void writeFilter(PdfCanvas& canvas)
{
    canvas.heading(QStringLiteral("5. How Vitrana selects options"), 13);
    canvas.paragraph(QStringLiteral("\"Show Façade Options\" lists every option that passes all the ticked criteria. "
                                    "An unticked criterion is ignored. A figure equal to its threshold passes:"),
                     10, true);
    canvas.bullet(QStringLiteral("Peak heating, peak cooling and peak solar gain at the chosen orientation: an option "
                                 "fails when its figure is greater than the threshold."));
    canvas.bullet(QStringLiteral("Average daylight factor: an option fails when its factor is smaller than the "
                                 "threshold."));
    canvas.bullet(QStringLiteral("Glazed façade cost: an option fails when its cost is greater than the threshold."));
    canvas.bullet(QStringLiteral("Glazing type: an option fails unless it has the type chosen in the list; with no "
                                 "type chosen, every option fails."));
    canvas.bullet(QStringLiteral("Only façades without shading devices: options with a shading device fail."));
    canvas.paragraph(
        QStringLiteral("Thresholds are read from the number they begin with, with \".\" as the decimal point; blanks "
                       "are ignored, so \" 85.5 W\" reads 85.5, \"1,5\" reads 1, and a text that does not begin with "
                       "a number reads 0. The orientation must be one of the eight names when a peak criterion is "
                       "ticked; otherwise Vitrana asks for an orientation from the list. The options are listed in "
                       "ascending number as \"Option 1\" to \"Option 37\"."),
        10, true);
}

// The ranges quoted for daylight and cost are fixed text, so they hold only while no option falls
// outside them.
void writeRangesAndCharts(PdfCanvas& canvas)
{
    canvas.heading(QStringLiteral("6. Ranges and charts"), 13);
    canvas.paragraph(
        QStringLiteral("Beside each threshold criterion the main window shows its Min Value and Max Value: the lowest "
                       "and highest figure of that criterion over all 37 options at the orientation picked from the "
                       "list. They do not depend on the ticked criteria. The daylight factor and cost ranges are the "
                       "same at every orientation (0.83 to 9.36, and 400 to 815)."),
        10, true);
    // The two scales of the cost chart fit one set of bars because 200 index points are twice the
    // benchmark's cost, 2 × 415 = 830. A façade of 815 £/m² thus ends near 196 on the left scale
    // and at 815 on the right.
    canvas.paragraph(
        QStringLiteral("\"Show Comparison Charts\" draws five charts of the listed options: peak loads and peak solar "
                       "gains at the chosen orientation, annual heating and cooling demand at that orientation, "
                       "daylight factors and cost indices. The cost chart reads 0 to 200 as cost index on its left "
                       "scale and 0 to 830 £/m² façade area on its right scale, since 415 £/m² is index 100."),
        10, true);
}

}  // namespace

bool writeTechnicalDocument(const FacadeDataset& d, const QString& path)
{
    PdfCanvas canvas(path, QPageLayout::Portrait, QStringLiteral("Vitrana technical document"));
    // Checked before anything is drawn, since the painter is not active when the PDF could not be
    // started.
    if (!canvas.isOpen())
        return false;
    canvas.heading(QStringLiteral("Vitrana technical document"), 18);
    writeDataset(canvas, d);
    writeCodes(canvas);
    writeBenchmark(canvas);
    writeDefinitions(canvas);
    writeFilter(canvas);
    writeRangesAndCharts(canvas);
    // Write errors can still turn up when the document is ended, so the result comes from here and
    // not from the check at the start.
    return canvas.finish();
}

}  // namespace vitrana::documents
