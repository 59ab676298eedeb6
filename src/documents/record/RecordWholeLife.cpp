/*
 * Writes the section on the building's life: the appraisal's inputs, the method, a table of each
 * single system's carbon and cost, the charts, and the command lines that give the same figures.
 * The appraisal comes ready in Record::life, and the code here formats it and turns the inputs
 * back into command-line arguments. Carbon factors need care throughout, since each is either a
 * constant or a path of points by year, and a path has no argument of its own on the first command
 * line.
 */
#include "documents/record/RecordSections.h"

namespace vitrana::documents::record {

namespace {

QString factorText(const CarbonFactor& factor, const QString& source)
{
    // The source is added to a constant and ignored for a path. A path with 0.2 in year 1 and 0.1
    // in year 10 lists its points as "1: 0.2, 10: 0.1".
    if (!factor.isPath())
        return QStringLiteral("%1 kgCO2e/kWh delivered%2").arg(shortestText(factor.constant), source);
    QStringList points;
    for (const FactorPoint& p : factor.path)
        points << QStringLiteral("%1: %2").arg(shortestText(p.year), shortestText(p.factor));
    return QStringLiteral("a path of %1 kgCO2e/kWh, linear between the points, flat outside them")
        .arg(points.join(QStringLiteral(", ")));
}

// The source of a default, said only while the input keeps it.
QString sourceOf(const CarbonFactor& factor, double fallback, const QString& source)
{
    // The test is on the value, so a factor that was typed in but equals the default is given the
    // source too.
    return factor == CarbonFactor::fixed(fallback) ? QStringLiteral(" (%1, UK SAP 10.2)").arg(source) : QString();
}

Table inputsTable(const AppraisalInputs& a)
{
    const QString discount = a.discount.greenBook
                                 ? QStringLiteral("HM Treasury's Green Book: 3.5 % a year for years "
                                                  "1–30, 3.0 % for 31–75, 2.5 % after")
                                 : QStringLiteral("%1 % a year").arg(shortestText(a.discount.rate * 100));
    // startYear decides how a path's years are read, as calendar years or as years of operation,
    // so the last row says which holds.
    return factsTable(
        {{QStringLiteral("Study period"), QStringLiteral("%1 years").arg(a.period)},
         {QStringLiteral("Discount"), discount},
         {QStringLiteral("Energy price escalation"),
          QStringLiteral("%1 % a year").arg(shortestText(a.escalation * 100))},
         {QStringLiteral("Service life where the dataset gives none"),
          QStringLiteral("%1 years").arg(shortestText(a.serviceLife))},
         {QStringLiteral("Heating carbon factor"),
          factorText(a.heatCarbon, sourceOf(a.heatCarbon, DefaultHeatCarbon, QStringLiteral("natural gas")))},
         {QStringLiteral("Cooling carbon factor"),
          factorText(a.coolCarbon, sourceOf(a.coolCarbon, DefaultCoolCarbon, QStringLiteral("electricity")))},
         {QStringLiteral("Path years"), a.startYear ? QStringLiteral("calendar years from %1").arg(*a.startYear)
                                                    : QStringLiteral("years of operation from 1")}});
}

// An empty payback means that the system does not pay back; it must stay distinct from 0, which
// means that it starts level with the benchmark or below it.
QString yearsText(const std::optional<int>& years) { return years ? QString::number(*years) : QStringLiteral("never"); }

Table systemsTable(const AppraisedBuilding& life)
{
    Table table;
    table.fontSize = 7;
    table.widths << 48;
    table.alignments << Qt::AlignLeft;
    table.header << TableCell{QStringLiteral("Option")};
    // These eleven headings must stay in the order of the cells after the option in each row
    // below. Their number is also the divisor of the width: (515 − 48) / 11 is about 42.5 points a
    // column, which with the first column fills the text's width.
    for (const char* heading :
         {"A1–A3 (kgCO2e)", "B4 (kgCO2e)", "B6 (kgCO2e)", "C (kgCO2e)", "WLC (kgCO2e)", "WLC per m² floor", "LCC (£)",
          "ΔLCC (£)", "ΔWLC (kgCO2e)", "Discounted payback (yr)", "Carbon payback (yr)"}) {
        table.header << TableCell{QString::fromUtf8(heading)};
        table.widths << (TextWidth - 48) / 11;
        table.alignments << Qt::AlignRight;
    }
    const auto whole = [](double value) { return utf8Text(fixedDecimalsText(value, 0)); };
    // life.singleSystems and life.assessment.singleSystems run in parallel: the same index gives a
    // system's figures in the one and its option in the other.
    for (std::size_t i = 0; i < life.singleSystems.size(); ++i) {
        const LifeAppraisal& a = life.singleSystems[i].building;
        const LifeTotals& t = a.totals;
        table.rows << QList<TableCell>{TableCell{entryText(life.assessment.singleSystems[i].option)},
                                       TableCell{whole(t.a1a3)},
                                       TableCell{whole(t.b4)},
                                       TableCell{whole(t.b6)},
                                       TableCell{whole(t.c)},
                                       TableCell{whole(t.wholeLifeCarbon())},
                                       TableCell{whole(t.wholeLifeCarbonPerFloorArea())},
                                       TableCell{whole(t.lifeCycleCost())},
                                       TableCell{whole(a.deltaLifeCycleCost)},
                                       TableCell{whole(a.deltaWholeLifeCarbon)},
                                       TableCell{yearsText(a.paybacks.discounted)},
                                       TableCell{yearsText(a.paybacks.carbon)}};
    }
    return table;
}

// The rates go out as the fractions they are stored as, so a rate of 0.05 is passed as 0.05,
// though inputsTable prints it as 5 % a year.
std::vector<std::string> appraisalArguments(const AppraisalInputs& a)
{
    std::vector<std::string> args = {"--appraisal",
                                     "--period",
                                     std::to_string(a.period),
                                     "--discount",
                                     a.discount.greenBook ? "green-book" : shortestNumberText(a.discount.rate),
                                     "--escalation",
                                     shortestNumberText(a.escalation),
                                     "--service-life",
                                     shortestNumberText(a.serviceLife)};
    // A path is left out, as the argument takes a single number; writeWholeLife tells the reader
    // that the default then stands in for it.
    if (!a.heatCarbon.isPath())
        args.insert(args.end(), {"--heat-carbon", shortestNumberText(a.heatCarbon.constant)});
    if (!a.coolCarbon.isPath())
        args.insert(args.end(), {"--cool-carbon", shortestNumberText(a.coolCarbon.constant)});
    if (a.startYear)
        args.insert(args.end(), {"--start-year", std::to_string(*a.startYear)});
    return args;
}

}  // namespace

void writeWholeLife(PdfCanvas& canvas, const Record& r)
{
    // Record fills life only when the project has both a building and an appraisal, so this test
    // is what allows both to be dereferenced below.
    if (!r.life)
        return;
    const AppraisalInputs& a = *r.in.project.appraisal;
    const Table inputs = inputsTable(a);
    canvas.section(QStringLiteral("Over the building's life"), canvas.tableStartHeight(inputs) + 40);
    canvas.paragraph(QStringLiteral("Each single system's carbon and cost over the building's life, with these "
                                    "inputs:"),
                     9);
    canvas.table(inputs);
    canvas.paragraph(
        QStringLiteral(
            "Method: for each elevation, the option is replaced ⌈period / service life⌉ − 1 times within the "
            "period. A1–A3 is its embodied carbon times the façade area (EN 15978), B4 the replacements' embodied "
            "and end-of-life carbon, C its end-of-life carbon, B6 the heating and cooling delivered each year (the "
            "demand times the floor area over the plant's efficiency) times that year's carbon factor; whole-life "
            "carbon (WLC) is their sum. The life-cycle cost (LCC, ISO 15686-5) is the façade's cost, its "
            "replacements and each year's running cost (rising by the escalation) and maintenance, each discounted "
            "to today, with no residual value. ΔLCC and ΔWLC are against %1 on every elevation; a payback is the "
            "first year the system's cumulative discounted cost (or carbon) is at or below that option's, 0 when "
            "it starts there.")
            .arg(entryText(r.d.benchmarkOption())),
        9);
    // The names are joined with commas, starting from the first one. Both front() and std::next
    // need at least one name, so the test must come first.
    if (!r.life->notStated.empty())
        canvas.paragraph(
            QStringLiteral("Taken as 0, as the dataset or the project does not state them: %1.")
                .arg(QString::fromStdString(std::accumulate(
                    std::next(r.life->notStated.begin()), r.life->notStated.end(), r.life->notStated.front(),
                    [](std::string a, const std::string& b) { return a + ", " + b; }))),
            9);
    if (!r.life->singleSystems.empty())
        canvas.table(systemsTable(*r.life));
    writeWholeLifeCharts(canvas, r);
    // One path among the two factors is enough to make the first command line's inputs differ from
    // the project's.
    if (a.heatCarbon.isPath() || a.coolCarbon.isPath())
        canvas.paragraph(QStringLiteral("A factor path is kept in the project: the first command line takes the "
                                        "default factor in its place, the second reads the path."),
                         9);
    // The first command line spells out the building and then every appraisal input it can. The
    // one with the project file needs --appraisal alone, since the file holds the inputs.
    std::vector<std::string> args = buildingArguments(*r.in.project.building);
    const std::vector<std::string> more = appraisalArguments(a);
    args.insert(args.end(), more.begin(), more.end());
    writeSectionCommands(canvas, r, "building", args, {"--appraisal"});
}

}  // namespace vitrana::documents::record
