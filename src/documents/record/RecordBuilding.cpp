/*
 * Writes the record's whole-building section from an assessment that the Record already holds. The
 * section goes from the elevations, each with its own best option, to the single systems that pass
 * everywhere, and then to the mix of each elevation's best. The two tables of totals share one
 * builder for their columns and one for their cells, which both take the columns from
 * shownTotalColumns, so headers and figures line up. When the building has energy prices, a
 * payback column is added at the end, and each row has to add its own cell for it.
 */
#include "documents/record/RecordSections.h"

namespace vitrana::documents::record {

namespace {

// "Façade cost (£)": a building total's label and unit.
QString totalHeading(const BuildingTotalField& total)
{
    return QStringLiteral("%1 (%2)").arg(utf8Text(total.label), utf8Text(total.unit));
}

// A table of totals: a first column of its own, then each total, then the
// payback when there are energy prices.
Table totalsTable(const FacadeDataset& d, const BuildingInputs& building, const QString& firstHeader)
{
    // Asked for with the same arguments as in totalsCells; a different list in either place would
    // put figures under the wrong headers.
    const std::vector<BuildingTotalField> columns = shownTotalColumns(d, building);
    const qsizetype count = qsizetype(columns.size()) + (building.energy ? 1 : 0);
    Table table;
    table.fontSize = FigureSize;
    table.widths << 75;
    table.alignments << Qt::AlignLeft;
    table.header << TableCell{firstHeader};
    for (const BuildingTotalField& column : columns)
        table.header << TableCell{totalHeading(column)};
    if (building.energy)
        table.header << TableCell{QStringLiteral("Payback (years)")};
    // The totals and the payback share the width left by the first column equally: three totals
    // and a payback get a quarter of TextWidth - 75 each. With no columns the loop does not run,
    // so nothing is divided by zero.
    for (qsizetype i = 0; i < count; ++i) {
        table.widths << (TextWidth - 75) / double(count);
        table.alignments << Qt::AlignRight;
    }
    return table;
}

// The totals' cells, signed for a difference.
QList<TableCell> totalsCells(const FacadeDataset& d, const BuildingInputs& building, const BuildingTotals& totals,
                             bool signedFigures)
{
    QList<TableCell> cells;
    for (const BuildingTotalField& column : shownTotalColumns(d, building)) {
        // Relies on shownTotalColumns listing just those totals that have a value in these totals,
        // since the value is read without a test.
        const double value = *column.read(totals);
        const QString magnitude = utf8Text(fixedDecimalsText(std::abs(value), column.decimals));
        // Zero is judged on the printed text, not on the value, so that a difference of -0.004
        // shown with two decimals reads 0.00 and not −0.00.
        const bool zero = magnitude.toDouble() == 0;
        const QString sign = zero ? QString() : (value < 0 ? QStringLiteral("−") : QStringLiteral("+"));
        // Plain figures carry a sign when negative; differences carry one either way, so 12 reads
        // +12 in a difference row and 12 elsewhere.
        cells << TableCell{(signedFigures || value < 0 ? sign : QString()) + magnitude};
    }
    return cells;
}

QString paybackText(const SingleSystem& system) { return utf8Text(paybackYearsText(system.paybackYears)); }

// Needs r.building to be set. The assessment's choices run parallel to the building's elevations,
// so one index serves both; an elevation where no option passes has an empty choice and says so in
// words.
Table elevationsTable(const Record& r, const BuildingInputs& building)
{
    Table table;
    table.fontSize = 9;
    table.widths << 150 << 85 << 85 << 85 << 110;
    table.alignments << Qt::AlignLeft << Qt::AlignLeft << Qt::AlignRight << Qt::AlignRight << Qt::AlignLeft;
    table.header << TableCell{QStringLiteral("Elevation")} << TableCell{QStringLiteral("Orientation")}
                 << TableCell{QStringLiteral("Façade area (m²)")} << TableCell{QStringLiteral("Floor area (m²)")}
                 << TableCell{QStringLiteral("Its own best")};
    const PerElevationChoice& choice = r.building->perElevation;
    for (std::size_t e = 0; e < building.elevations.size(); ++e) {
        const Elevation& elevation = building.elevations[e];
        table.rows << QList<TableCell>{
            TableCell{QString::fromStdString(elevation.name)},
            TableCell{utf8Text(orientationName(elevation.orientation))},
            TableCell{shortestText(roundedFigure(elevation.facadeArea))},
            TableCell{shortestText(roundedFigure(elevation.floorArea))},
            TableCell{choice.choices[e] ? entryText(*choice.choices[e]) : QStringLiteral("no option passes")}};
    }
    return table;
}

// Keeps the order of the assessment, which the section's text announces as best first. The payback
// cell depends on the same test as its header in totalsTable, so rows and header keep the same
// length.
Table singleSystemsTable(const FacadeDataset& d, const BuildingInputs& building, const BuildingAssessment& assessment)
{
    Table table = totalsTable(d, building, QStringLiteral("Option"));
    for (const SingleSystem& system : assessment.singleSystems) {
        QList<TableCell> row = QList<TableCell>{TableCell{entryText(system.option)}}
                               << totalsCells(d, building, system.totals, false);
        if (building.energy)
            row << TableCell{paybackText(system)};
        table.rows << row;
    }
    return table;
}

// Needs the mix's totals to be present, which writePerElevation checks before it calls this. The
// second row appears when the assessment holds a difference to the best single system.
Table perElevationTable(const FacadeDataset& d, const BuildingInputs& building, const BuildingAssessment& assessment)
{
    const PerElevationChoice& p = assessment.perElevation;
    Table table = totalsTable(d, building, QStringLiteral("Each elevation's own best"));
    const auto row = [&](const QString& label, const BuildingTotals& totals, bool signedFigures) {
        QList<TableCell> cells = QList<TableCell>{TableCell{label, Qt::transparent, true}}
                                 << totalsCells(d, building, totals, signedFigures);
        // These rows give no payback, but the header has that column when there are energy prices,
        // so an empty cell fills it.
        if (building.energy)
            cells << TableCell{};
        table.rows << cells;
    };
    row(QStringLiteral("Totals"), *p.totals, false);
    // The row is named after the first single system, so a difference must come with at least one
    // single system in the list.
    if (p.differenceToBestSingle)
        row(QStringLiteral("Less %1").arg(entryText(assessment.singleSystems.front().option)),
            *p.differenceToBestSingle, true);
    return table;
}

// All five values go in with one arg call, which fills the markers in a single pass, so no
// inserted text is searched for markers again.
QString energyText(const EnergyPrices& energy, int benchmark)
{
    return QStringLiteral("Running costs at £%1/kWh of heat (efficiency %2) and £%3/kWh of cooling (coefficient of "
                          "performance %4); the payback is the years the running-cost saving takes to pay the extra "
                          "façade cost over %5 (0 when it costs no more, never when it saves nothing).")
        .arg(shortestText(energy.heatPrice), shortestText(energy.heatEfficiency), shortestText(energy.coolPrice),
             shortestText(energy.coolCop), entryText(benchmark));
}

void writePerElevation(PdfCanvas& canvas, const Record& r, const BuildingInputs& building)
{
    const BuildingAssessment& assessment = *r.building;
    // The mix has totals when each elevation has an option that passes; one elevation without any
    // leaves nothing to add up, and the table is replaced by this sentence.
    if (!assessment.perElevation.totals) {
        canvas.paragraph(QStringLiteral("Each elevation's own best: none, since no option passes at some elevation."),
                         9);
        return;
    }
    canvas.paragraph(QStringLiteral("Each elevation with its own best option (see the table of elevations), and "
                                    "what that mix adds up to%1.")
                         .arg(assessment.perElevation.differenceToBestSingle
                                  ? QStringLiteral(", less the first single system on every elevation")
                                  : QString()),
                     9);
    canvas.table(perElevationTable(r.d, building, assessment));
}

}  // namespace

void writeBuilding(PdfCanvas& canvas, const Record& r)
{
    // An unreadable brief is reported before the test for an assessment, which would otherwise end
    // the section without a word.
    if (r.in.project.building && !r.briefs.error.empty()) {
        canvas.section(QStringLiteral("Whole building"), 80);
        canvas.paragraph(QStringLiteral("The building is not assessed: %1.").arg(utf8Text(r.briefs.error)), 9);
        return;
    }
    if (!r.building)
        return;
    // The project's building is read without a test: an assessment in the Record implies that the
    // project has a building.
    const BuildingInputs& building = *r.in.project.building;
    const BuildingAssessment& assessment = *r.building;
    const QString by = utf8Text(criterionIn(r.d, buildingOrder(building, r.d)).label).toLower();
    const Table elevations = elevationsTable(r, building);
    // The elevations table is built before the heading so that its starting height can be asked
    // for with it, plus 40 for the paragraph that stands between them.
    canvas.section(QStringLiteral("Whole building"), canvas.tableStartHeight(elevations) + 40);
    canvas.paragraph(QStringLiteral("The building's elevations, each under its own brief (the criteria above where "
                                    "it has none) at its own orientation, with the best option that passes there "
                                    "by %1.")
                         .arg(by),
                     9);
    canvas.table(elevations);
    canvas.paragraph(QStringLiteral("Single systems, one option on every elevation, that pass at every elevation, "
                                    "best first by %1: %2. Cost is per m² of façade times its area, demands per m² "
                                    "of floor times the floor area each elevation serves; the daylight factor is "
                                    "weighted by floor area.")
                         .arg(by)
                         .arg(assessment.singleSystems.size()),
                     9);
    if (building.energy)
        canvas.paragraph(energyText(*building.energy, r.d.benchmarkOption()), 9);
    // When no single system passes everywhere, the paragraph above already gives the count as 0,
    // and a table with nothing but a header is left out.
    if (!assessment.singleSystems.empty())
        canvas.table(singleSystemsTable(r.d, building, assessment));
    writePerElevation(canvas, r, building);
    canvas.paragraph(QStringLiteral("Peak loads are per elevation and never added up: they occur at different hours, "
                                    "and a whole-building peak needs a simulation."),
                     9);
    writeSectionCommands(canvas, r, "building", buildingArguments(building));
}

}  // namespace vitrana::documents::record
