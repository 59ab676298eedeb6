/*
 * Writes the sections that lead from the question to the options answering it: the project's
 * facts, the criteria as typed and as read, the passing options, the near misses, each criterion's
 * impact and the front of cost against annual total. Each of the write functions opens its own
 * section on the canvas and only reads the Record, whose passing list and explanation must be
 * filled beforehand. Where a section has nothing to list, its paragraph still says so and the
 * table is left out.
 */
#include "documents/record/RecordSections.h"

namespace vitrana::documents::record {

namespace {

// The typed text is turned into a number and back, so the cell shows what was read and not what
// was typed. A criterion where lower is better sets a ceiling, the others a floor; an unticked one
// gives an empty cell even if a threshold was typed.
QString readText(const ThresholdInput& input, const Criterion& c)
{
    if (!input.ticked)
        return {};
    return QStringLiteral("%1 %2").arg(c.lowerIsBetter() ? QStringLiteral("at most") : QStringLiteral("at least"),
                                       utf8Text(numberToText(readLeadingNumber(input.text))));
}

QString glazingReading(const Record& r)
{
    if (!r.inputs.glazingTypeTicked)
        return {};
    // A negative index stands for a type the dataset doesn't have. Other indexes count from 0 and
    // are shown from 1, so index 0 among five types reads “glazing type 1 of 5”.
    if (r.inputs.glazingIndex < 0)
        return QStringLiteral("not a glazing type of the dataset: no option passes");
    return QStringLiteral("glazing type %1 of %2").arg(r.inputs.glazingIndex + 1).arg(r.d.glazingTypes().size());
}

}  // namespace

// The basis of the dataset's costs: the compiled-in dataset's, the one its
// file states, or none.
QString costBasisText(const FacadeDataset& d)
{
    // The built-in dataset is settled first, so its provenance is not consulted; for any other, an
    // empty cost basis means that none was stated.
    if (d.isBuiltIn())
        return QStringLiteral("1Q/2004 South East England numbers, only indicative");
    const std::string& basis = d.provenance().costBasis;
    return basis.empty() ? QStringLiteral("not stated") : QString::fromStdString(basis);
}

void writeQuestion(PdfCanvas& canvas, const Record& r)
{
    const DecisionRecordInputs& in = r.in;
    canvas.section(QStringLiteral("The question"));
    // These rows and the cost basis are always present; the saved checksum and the project file
    // are added further down only when there is something to tell.
    QList<QPair<QString, QString>> facts = {
        {QStringLiteral("Project"), QString::fromStdString(in.project.name)},
        {QStringLiteral("Date"), in.date.toString(Qt::ISODate)},
        {QStringLiteral("Dataset"), in.datasetName},
        {QStringLiteral("SHA-256"),
         in.datasetSha256.isEmpty() ? QStringLiteral("none: the dataset built into Vitrana") : in.datasetSha256}};
    facts << qMakePair(QStringLiteral("Cost basis"), costBasisText(r.d));
    const QString saved = QString::fromStdString(in.project.dataset.sha256);
    // A project without a saved checksum has nothing to compare. Case is ignored because the same
    // hexadecimal digits may be written in either case. A checksum saved for a file also counts as
    // changed when the dataset is now the built-in one, whose checksum is empty here.
    if (!saved.isEmpty() && saved.compare(in.datasetSha256, Qt::CaseInsensitive) != 0)
        facts << qMakePair(QStringLiteral("SHA-256 saved"),
                           saved + QStringLiteral(": the dataset has changed since the project was saved"));
    if (!in.projectPath.isEmpty())
        facts << qMakePair(QStringLiteral("Project file"), recordProjectFile(in));
    const QString orientation = QString::fromStdString(in.project.orientation);
    // When the project's own text differs from the orientation the record uses, both are shown, so
    // a reader can see which one the figures rest on. The comparison is exact, including case.
    facts << qMakePair(QStringLiteral("Orientation"),
                       orientation == r.orientationText
                           ? orientation
                           : QStringLiteral("“%1”, none of the eight: read as %2").arg(orientation, r.orientationText));
    canvas.table(factsTable(facts));
}

void writeCriteria(PdfCanvas& canvas, const Record& r)
{
    canvas.section(QStringLiteral("Criteria and thresholds"));
    canvas.paragraph(QStringLiteral("Each threshold as typed and the number Vitrana reads from it; only the ticked "
                                    "criteria filter. A figure equal to its threshold passes."),
                     9);
    Table table;
    table.fontSize = 9;
    table.widths << 175 << 45 << 150 << 145;
    table.header << TableCell{QStringLiteral("Criterion")} << TableCell{QStringLiteral("Ticked")}
                 << TableCell{QStringLiteral("Threshold as typed")} << TableCell{QStringLiteral("Read as")};
    const auto yesNo = [](bool ticked) { return ticked ? QStringLiteral("yes") : QStringLiteral("no"); };
    // ThresholdCriteria and the thresholds are matched by index alone, so both must keep the same
    // order and length. Unticked criteria are listed too, with an empty last cell.
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        const Criterion& c = ThresholdCriteria[i].criterion();
        const ThresholdInput& input = r.inputs.thresholds[i];
        table.rows << QList<TableCell>{TableCell{headingWithUnit(c, r.d)}, TableCell{yesNo(input.ticked)},
                                       TableCell{QString::fromStdString(input.text)}, TableCell{readText(input, c)}};
    }
    // The glazing row pairs the project's text as typed with the reading made from the index in
    // r.inputs, so a name that was not found shows beside the message that no option passes.
    table.rows << QList<TableCell>{
        TableCell{criterionName(FilterCriterion::GlazingType)}, TableCell{yesNo(r.inputs.glazingTypeTicked)},
        TableCell{QString::fromStdString(r.in.project.glazingType)}, TableCell{glazingReading(r)}};
    // Shading is only ticked or not, so it has no threshold to show; the two empty cells keep the
    // row at the four columns of the header.
    table.rows << QList<TableCell>{TableCell{criterionName(FilterCriterion::Shading)},
                                   TableCell{yesNo(r.inputs.shadingTicked)}, TableCell{}, TableCell{}};
    canvas.table(table);
}

void writePassing(PdfCanvas& canvas, const Record& r)
{
    canvas.section(QStringLiteral("Options that pass"));
    canvas.paragraph(QStringLiteral("%1 of the %2 options pass every ticked criterion.")
                         .arg(r.passing.size())
                         .arg(r.d.optionCount()),
                     9);
    // The sentence above already gives the count of 0, so a table with nothing but its header is
    // not drawn.
    if (r.passing.empty())
        return;
    Table table = optionTable({}, {});
    for (int option : r.passing)
        table.rows << optionCells(r, option);
    canvas.table(table);
}

void writeNearMisses(PdfCanvas& canvas, const Record& r)
{
    canvas.section(QStringLiteral("Near misses"));
    // The same constant limits the search and is printed in the paragraph, so the text can't
    // disagree with the list.
    const std::vector<int> near = nearMisses(r.explanation, RecordNearMissPercent);
    canvas.paragraph(QStringLiteral("Options that fail one threshold only, by at most %1 % of it, closest first: "
                                    "%2.")
                         .arg(RecordNearMissPercent)
                         .arg(near.empty() ? QStringLiteral("none") : QString::number(near.size())),
                     9);
    if (near.empty())
        return;
    Table table = optionTable({QStringLiteral("Figure, threshold and shortfall")}, {185});
    // front() needs at least one failure for the option; a near miss fails exactly one threshold,
    // so the first failure is also the whole reason it is listed.
    for (int option : near)
        table.rows << (optionCells(r, option)
                       << TableCell{utf8Text(failureText(r.explanation.of(option).failures.front(), r.d))});
    canvas.table(table);
}

void writeImpact(PdfCanvas& canvas, const Record& r)
{
    canvas.section(QStringLiteral("Impact of each criterion"));
    // The two counts differ for options that fail several criteria: one that fails both cost and
    // shading adds 1 to what each excludes, but nothing to the only failure of either. The
    // Excludes column can therefore add up to more than the number of options excluded.
    const std::vector<CriterionImpact> impacts = criterionImpact(r.explanation);
    canvas.paragraph(impacts.empty() ? QStringLiteral("No criterion is ticked.")
                                     : QStringLiteral("How many options each ticked criterion excludes on its own, "
                                                      "and for how many of them it is the only failure."),
                     9);
    if (impacts.empty())
        return;
    Table table;
    table.fontSize = 9;
    table.widths << 215 << 150 << 150;
    table.alignments << Qt::AlignLeft << Qt::AlignRight << Qt::AlignRight;
    table.header << TableCell{QStringLiteral("Criterion")} << TableCell{QStringLiteral("Excludes")}
                 << TableCell{QStringLiteral("The only failure of")};
    for (const CriterionImpact& impact : impacts)
        table.rows << QList<TableCell>{TableCell{criterionName(impact.criterion)},
                                       TableCell{QString::number(impact.excludes)},
                                       TableCell{QString::number(impact.onlyFailure)}};
    canvas.table(table);
}

void writeFront(PdfCanvas& canvas, const Record& r)
{
    const Criterion& cost = criterion(CriterionId::Cost);
    const Criterion& total = criterion(CriterionId::AnnualTotal);
    const std::array objectives = {cost, total};
    // Only passing options compete, so one that was filtered out can't push another off the front.
    // Where lower is better on both, options at 100 and 50, 120 and 40, and 130 and 45 leave the
    // first two: the third is beaten by the second on both figures.
    const ParetoFront front = paretoFront(r.d, r.orientation, objectives, r.passing);
    canvas.section(QStringLiteral("Cost and annual total: the front"));
    canvas.paragraph(QStringLiteral("The options that pass which no other passing option beats on both façade cost "
                                    "and annual total at %1: %2.")
                         .arg(r.orientationText)
                         .arg(front.front.empty() ? QStringLiteral("none") : QString::number(front.front.size())),
                     9);
    if (front.front.empty())
        return;
    Table table = optionTable({headingWithUnit(cost, r.d), headingWithUnit(total, r.d)}, {95, 95});
    // These follow the two alignments set by optionTable and belong to the cost and total columns;
    // the order of the headers, widths, alignments and cells must stay the same.
    table.alignments << Qt::AlignRight << Qt::AlignRight;
    // The decimals are settled once for each column, from the options on the front alone, so that
    // all figures in a column are written with the same number of them.
    const int costDecimals = r.decimals(cost, front.front);
    const int totalDecimals = r.decimals(total, front.front);
    for (int option : front.front)
        table.rows << (optionCells(r, option) << TableCell{fixedText(r.figure(cost, option), costDecimals)}
                                              << TableCell{fixedText(r.figure(total, option), totalDecimals)});
    canvas.table(table);
}

}  // namespace vitrana::documents::record
