#include "documents/record/DecisionRecord.h"

#include "documents/pdf/AtomicWrite.h"
#include "core/selection/BuildingAssessment.h"
#include "resources/BundledFonts.h"
#include "documents/pdf/CompletePdf.h"
#include "documents/pdf/DocumentWriter.h"
#include "core/selection/Explanation.h"
#include "core/selection/FailureText.h"
#include "documents/reports/FigureCells.h"
#include "core/selection/LeadingNumber.h"
#include "core/selection/NumberText.h"
#include "core/selection/OrientationLookup.h"
#include "core/selection/ParetoFront.h"
#include "core/project/ProjectCommandLine.h"
#include "core/project/ProjectFile.h"
#include "core/selection/Ranking.h"
#include "documents/record/RecordFigures.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace vitrana::documents {
namespace {

// The width of a portrait page's text: A4 less the margins, in points.
constexpr double TextWidth = 515;
constexpr double NumberWidth = 52;
constexpr double LabelWidth = 150;
constexpr double FigureSize = 8;

QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString entryText(int option) { return QString::fromStdString(resultEntry(option)); }

// Everything the record says, worked out once from its inputs.
struct Record {
    const DecisionRecordInputs& in;
    const FacadeDataset& d = in.dataset;
    // The orientation's code; North, as the command line takes it, when the
    // project names none of the eight.
    const int orientation = orientationCode(in.project.orientation).value_or(1);
    const QString orientationText = text(orientationName(orientation));
    const FilterInputs inputs = [this] {
        FilterInputs read = projectInputs(in.project, d.glazingTypes());
        read.orientationText = orientationName(orientation);
        return read;
    }();
    const Explanation explanation = explainOptions(d, inputs);
    const std::vector<int> passing = runFilter(d, inputs).OptionPass.passingOptions();
    const std::vector<Criterion> criteria = criteriaInUse(d);
    const std::vector<int> shortlisted = [this] {
        std::vector<int> options;
        for (const ShortlistEntry& entry : in.project.shortlist.entries()) {
            if (d.hasOption(entry.option))
                options.push_back(entry.option);
        }
        return options;
    }();

    // The passing options ranked by the project's weights, when they can rank.
    const std::optional<Ranking> ranking = [this]() -> std::optional<Ranking> {
        if (!validWeights(in.project.weights))
            return std::nullopt;
        return rankOptions(RankingFigures(d, orientation), in.project.weights, passing);
    }();
    // The project's building under the question's criteria at each
    // elevation's orientation.
    const std::optional<BuildingAssessment> building = [this]() -> std::optional<BuildingAssessment> {
        if (!in.project.building)
            return std::nullopt;
        return assessBuilding(d, criteriaFromInputs(inputs), *in.project.building);
    }();

    double figure(const Criterion& c, int option) const { return c.valueOf(d, option, orientation); }
    // The decimals that give the options' figures as the command line does.
    int decimals(const Criterion& c, const std::vector<int>& options) const
    {
        QList<double> values;
        for (int option : options)
            values << figure(c, option);
        return decimalsShowing(values, c.decimals);
    }
    // Those of the shortlist's figures and the benchmark's.
    int shortlistDecimals(const Criterion& c) const
    {
        std::vector<int> options = shortlisted;
        options.push_back(d.benchmarkOption());
        return decimals(c, options);
    }
};

QString criterionName(FilterCriterion c)
{
    switch (c) {
    case FilterCriterion::GlazingType: return QStringLiteral("Glazing type");
    case FilterCriterion::Shading: return QStringLiteral("Without shading device");
    default: return text(criterionFigure(c).label);
    }
}

// A two-column table of a name and what it holds.
Table factsTable(const QList<QPair<QString, QString>>& facts)
{
    Table table;
    table.fontSize = 9;
    table.widths << 110 << 405;
    table.header << TableCell{QStringLiteral("Of the record")} << TableCell{QStringLiteral("Is")};
    for (const auto& [name, value] : facts)
        table.rows << QList<TableCell>{TableCell{name, Qt::transparent, true}, TableCell{value}};
    return table;
}

// A table that lists options with their names, then columns of its own.
Table optionTable(const QStringList& extraHeaders, const QList<double>& extraWidths)
{
    Table table;
    table.widths << NumberWidth
                 << TextWidth - NumberWidth - std::accumulate(extraWidths.begin(), extraWidths.end(), 0.0);
    table.widths << extraWidths;
    table.alignments << Qt::AlignLeft << Qt::AlignLeft;
    table.header << TableCell{QStringLiteral("Option")} << TableCell{QStringLiteral("Name")};
    for (const QString& header : extraHeaders)
        table.header << TableCell{header};
    return table;
}

QList<TableCell> optionCells(const Record& r, int option)
{
    return {TableCell{entryText(option)}, TableCell{QString::fromStdString(r.d.optionName(option))}};
}

void writeQuestion(PdfCanvas& canvas, const Record& r)
{
    const DecisionRecordInputs& in = r.in;
    canvas.section(QStringLiteral("The question"));
    QList<QPair<QString, QString>> facts = {
        {QStringLiteral("Project"), QString::fromStdString(in.project.name)},
        {QStringLiteral("Date"), in.date.toString(Qt::ISODate)},
        {QStringLiteral("Dataset"), in.datasetName},
        {QStringLiteral("SHA-256"),
         in.datasetSha256.isEmpty() ? QStringLiteral("none: the dataset built into Vitrana") : in.datasetSha256}};
    const QString saved = QString::fromStdString(in.project.dataset.sha256);
    if (!saved.isEmpty() && saved.compare(in.datasetSha256, Qt::CaseInsensitive) != 0)
        facts << qMakePair(QStringLiteral("SHA-256 saved"),
                           saved + QStringLiteral(": the dataset has changed since the project was saved"));
    if (!in.projectPath.isEmpty())
        facts << qMakePair(QStringLiteral("Project file"), in.projectPath);
    const QString orientation = QString::fromStdString(in.project.orientation);
    facts << qMakePair(QStringLiteral("Orientation"),
                       orientation == r.orientationText
                           ? orientation
                           : QStringLiteral("“%1”, none of the eight: read as %2").arg(orientation, r.orientationText));
    canvas.table(factsTable(facts));
}

QString readText(const ThresholdInput& input, const Criterion& c)
{
    if (!input.ticked)
        return {};
    return QStringLiteral("%1 %2").arg(c.lowerIsBetter() ? QStringLiteral("at most") : QStringLiteral("at least"),
                                       text(numberToText(readLeadingNumber(input.text))));
}

QString glazingReading(const Record& r)
{
    if (!r.inputs.glazingTypeTicked)
        return {};
    if (r.inputs.glazingIndex < 0)
        return QStringLiteral("not a glazing type of the dataset: no option passes");
    return QStringLiteral("glazing type %1 of %2").arg(r.inputs.glazingIndex + 1).arg(r.d.glazingTypes().size());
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
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        const Criterion& c = ThresholdCriteria[i].criterion();
        const ThresholdInput& input = r.inputs.thresholds[i];
        table.rows << QList<TableCell>{TableCell{headingWithUnit(c, r.d)}, TableCell{yesNo(input.ticked)},
                                       TableCell{QString::fromStdString(input.text)}, TableCell{readText(input, c)}};
    }
    table.rows << QList<TableCell>{
        TableCell{criterionName(FilterCriterion::GlazingType)}, TableCell{yesNo(r.inputs.glazingTypeTicked)},
        TableCell{QString::fromStdString(r.in.project.glazingType)}, TableCell{glazingReading(r)}};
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
    const std::vector<int> near = nearMisses(r.explanation, RecordNearMissPercent);
    canvas.paragraph(QStringLiteral("Options that fail one threshold only, by at most %1 % of it, closest first: "
                                    "%2.")
                         .arg(RecordNearMissPercent)
                         .arg(near.empty() ? QStringLiteral("none") : QString::number(near.size())),
                     9);
    if (near.empty())
        return;
    Table table = optionTable({QStringLiteral("Figure, threshold and shortfall")}, {185});
    for (int option : near)
        table.rows << (optionCells(r, option)
                       << TableCell{text(failureText(r.explanation.of(option).failures.front(), r.d))});
    canvas.table(table);
}

void writeImpact(PdfCanvas& canvas, const Record& r)
{
    canvas.section(QStringLiteral("Impact of each criterion"));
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
    table.alignments << Qt::AlignRight << Qt::AlignRight;
    const int costDecimals = r.decimals(cost, front.front);
    const int totalDecimals = r.decimals(total, front.front);
    for (int option : front.front)
        table.rows << (optionCells(r, option) << TableCell{fixedText(r.figure(cost, option), costDecimals)}
                                              << TableCell{fixedText(r.figure(total, option), totalDecimals)});
    canvas.table(table);
}

QString verdictText(Verdict verdict) { return QString::fromLatin1(verdictKey(verdict)); }

Table verdictsTable(const Record& r)
{
    Table table = optionTable({QStringLiteral("Verdict"), QStringLiteral("Against the criteria")}, {60, 80});
    for (const ShortlistEntry& entry : r.in.project.shortlist.entries()) {
        if (!r.d.hasOption(entry.option))
            continue;
        const OptionStatus status = optionStatus(r.explanation.of(entry.option), RecordNearMissPercent);
        table.rows << (optionCells(r, entry.option) << TableCell{verdictText(entry.verdict), Qt::transparent, true}
                                                    << TableCell{text(statusText(status))});
    }
    return table;
}

void writeNotes(PdfCanvas& canvas, const Record& r)
{
    for (const ShortlistEntry& entry : r.in.project.shortlist.entries()) {
        if (!r.d.hasOption(entry.option) || entry.note.empty())
            continue;
        canvas.heading(QStringLiteral("Note on %1 (%2)").arg(entryText(entry.option), verdictText(entry.verdict)), 10,
                       false, 12);
        canvas.flowingText(QString::fromStdString(entry.note), 9);
    }
}

// A table with a row per criterion and a column per shortlisted option.
Table shortlistTable(const Record& r, const QString& firstHeader)
{
    Table table;
    table.fontSize = FigureSize;
    table.widths << LabelWidth;
    table.alignments << Qt::AlignLeft;
    table.header << TableCell{firstHeader};
    // Four columns' room at least, so that a short list's stay narrow.
    const double column = (TextWidth - LabelWidth) / double(std::max<std::size_t>(r.shortlisted.size(), 4));
    for (int option : r.shortlisted) {
        table.widths << column;
        table.alignments << Qt::AlignRight;
        table.header << TableCell{option == r.d.benchmarkOption() ? entryText(option) + QStringLiteral(" (benchmark)")
                                                                  : entryText(option)};
    }
    return table;
}

bool isBest(const Record& r, const Criterion& c, double value)
{
    return std::ranges::all_of(r.shortlisted, [&](int other) {
        const double theirs = r.figure(c, other);
        return c.lowerIsBetter() ? value <= theirs : value >= theirs;
    });
}

Table figuresTable(const Record& r)
{
    Table table = shortlistTable(r, QStringLiteral("Figure at %1").arg(r.orientationText));
    for (const Criterion& c : r.criteria) {
        QList<TableCell> row = {TableCell{headingWithUnit(c, r.d)}};
        const int decimals = r.shortlistDecimals(c);
        for (int option : r.shortlisted) {
            const double value = r.figure(c, option);
            const bool best = isBest(r, c, value);
            row << TableCell{fixedText(value, decimals) + (best ? QStringLiteral(" *") : QString()), Qt::transparent,
                             best};
        }
        table.rows << row;
    }
    return table;
}

QString signedText(double difference, int decimals)
{
    const QString magnitude = fixedText(std::abs(difference), decimals);
    if (magnitude == fixedText(0, decimals))
        return magnitude;
    return (difference > 0 ? QStringLiteral("+") : QStringLiteral("−")) + magnitude;
}

Table differencesTable(const Record& r)
{
    const int benchmark = r.d.benchmarkOption();
    Table table = shortlistTable(r, QStringLiteral("Difference to %1").arg(entryText(benchmark)));
    for (const Criterion& c : r.criteria) {
        QList<TableCell> row = {TableCell{headingWithUnit(c, r.d)}};
        const int decimals = r.shortlistDecimals(c);
        for (int option : r.shortlisted)
            row << TableCell{signedText(roundedFigure(r.figure(c, option) - r.figure(c, benchmark)), decimals)};
        table.rows << row;
    }
    return table;
}

// "passes", or how far the option misses the criterion.
QString criterionVerdict(const Record& r, int option, FilterCriterion c)
{
    const std::vector<Failure>& failures = r.explanation.of(option).failures;
    const auto failure = std::ranges::find(failures, c, &Failure::criterion);
    if (failure == failures.end())
        return QStringLiteral("passes");
    if (!isNumeric(c))
        return QStringLiteral("fails");
    return QStringLiteral("fails by %1")
        .arg(failure->relative ? QString::number(*failure->relative, 'f', 1) + QStringLiteral(" %")
                               : text(numberToText(failure->shortfall)));
}

Table passFailTable(const Record& r)
{
    Table table = shortlistTable(r, QStringLiteral("Against the threshold"));
    for (FilterCriterion c : r.explanation.ticked) {
        QList<TableCell> row = {TableCell{criterionName(c)}};
        for (int option : r.shortlisted)
            row << TableCell{criterionVerdict(r, option, c)};
        table.rows << row;
    }
    QList<TableCell> all = {TableCell{QStringLiteral("All ticked criteria"), Qt::transparent, true}};
    for (int option : r.shortlisted)
        all << TableCell{text(statusText(optionStatus(r.explanation.of(option), RecordNearMissPercent))),
                         Qt::transparent, true};
    table.rows << all;
    return table;
}

QStringList shortlistNames(const Record& r)
{
    QStringList names;
    for (int option : r.shortlisted)
        names << entryText(option);
    return names;
}

Radar shortlistRadar(const Record& r)
{
    Radar radar;
    const std::vector<Criterion> axes = rankingCriteria(r.criteria);
    for (const Criterion& c : axes) {
        const FigureRange range = figureRange(r.d, c, r.orientation);
        const double worst = c.lowerIsBetter() ? range.high : range.low;
        const double best = c.lowerIsBetter() ? range.low : range.high;
        const int decimals = decimalsShowing({worst, best}, c.decimals);
        radar.axes << RadarAxis{text(c.label), QStringLiteral("%1 at the centre, %2 at the rim")
                                                   .arg(fixedText(worst, decimals), fixedText(best, decimals))};
    }
    for (int option : r.shortlisted) {
        QList<double> reach;
        for (const Criterion& c : axes) {
            const FigureRange range = figureRange(r.d, c, r.orientation);
            const double worst = c.lowerIsBetter() ? range.high : range.low;
            const double span = range.high - range.low;
            reach << (span > 0 ? std::abs(r.figure(c, option) - worst) / span : 1.0);
        }
        radar.reach << reach;
    }
    return radar;
}

// "SW" for "South West".
QString orientationInitials(int code)
{
    QString initials;
    for (const QString& word : text(orientationName(code)).split(u' '))
        initials += word.front();
    return initials;
}

LineChart orientationChart(const Record& r, const Criterion& c)
{
    LineChart chart{headingWithUnit(c, r.d), {}, {}};
    for (int o = 1; o <= OrientationCount; ++o)
        chart.categories << orientationInitials(o);
    for (int option : r.shortlisted) {
        QList<double> values;
        for (int o = 1; o <= OrientationCount; ++o)
            values << c.valueOf(r.d, option, o);
        chart.values << values;
    }
    return chart;
}

void writeKey(PdfCanvas& canvas, const Record& r)
{
    const double height = 14;
    paintOptionKey(canvas.painter(), QRectF(0, canvas.y(), canvas.width(), height), shortlistNames(r));
    canvas.skip(height + 6);
}

void writeRadar(PdfCanvas& canvas, const Record& r)
{
    const double height = 300;
    canvas.section(QStringLiteral("The shortlist at %1").arg(r.orientationText), height + 60);
    canvas.paragraph(QStringLiteral("Each axis runs from the worst figure of the %1 options at %2 (centre) to the "
                                    "best (rim): the further out, the better.")
                         .arg(r.d.optionCount())
                         .arg(r.orientationText),
                     9);
    writeKey(canvas, r);
    paintRadar(canvas.painter(), QRectF(0, canvas.y(), canvas.width(), height), shortlistRadar(r));
    canvas.skip(height + 10);
}

void writeOrientations(PdfCanvas& canvas, const Record& r)
{
    std::vector<Criterion> charted;
    std::ranges::copy_if(r.criteria, std::back_inserter(charted),
                         [](const Criterion& c) { return c.byOrientation && c.ranks; });
    const double chartHeight = 150;
    const double chartWidth = canvas.width() / 2;
    canvas.section(QStringLiteral("The shortlist at the eight orientations"), chartHeight + 60);
    canvas.paragraph(QStringLiteral("Each figure that depends on orientation, one line per option, on a scale "
                                    "fitted to the shortlist. The others are the same at every orientation (see the "
                                    "table above)."),
                     9);
    writeKey(canvas, r);
    for (std::size_t i = 0; i < charted.size(); i += 2) {
        canvas.ensureRoom(chartHeight);
        for (std::size_t j = i; j < std::min(i + 2, charted.size()); ++j)
            paintLineChart(canvas.painter(),
                           QRectF(chartWidth * double(j - i), canvas.y(), chartWidth - 8, chartHeight - 10),
                           orientationChart(r, charted[j]));
        canvas.skip(chartHeight);
    }
}

void writeShortlist(PdfCanvas& canvas, const Record& r)
{
    if (r.shortlisted.empty()) {
        canvas.section(QStringLiteral("The shortlist"));
        canvas.paragraph(QStringLiteral("No option is shortlisted."), 9);
        return;
    }
    const Table verdicts = verdictsTable(r);
    canvas.section(QStringLiteral("The shortlist"), canvas.tableStartHeight(verdicts));
    canvas.table(verdicts);
    writeNotes(canvas, r);
    canvas.paragraph(QStringLiteral("Every figure of the shortlisted options at %1; bold type and * mark the best of "
                                    "the shortlist.")
                         .arg(r.orientationText),
                     9);
    canvas.table(figuresTable(r));
    canvas.paragraph(
        QStringLiteral("Each figure less that of the benchmark, %1.").arg(entryText(r.d.benchmarkOption())), 9);
    canvas.table(differencesTable(r));
    canvas.paragraph(QStringLiteral("Each ticked criterion: passed, or missed by how much (in per cent of the "
                                    "threshold); a near miss fails one threshold by at most %1 %.")
                         .arg(RecordNearMissPercent),
                     9);
    canvas.table(passFailTable(r));
    writeRadar(canvas, r);
    writeOrientations(canvas, r);
}

// The dataset file the record's command lines name: the project's path,
// taken relative to the project file's folder; empty for the built-in one.
QString recordDatasetPath(const DecisionRecordInputs& inputs)
{
    const ProjectDataset& dataset = inputs.project.dataset;
    if (dataset.builtIn)
        return {};
    if (inputs.projectPath.isEmpty())
        return QString::fromStdString(dataset.path);
    return QString::fromStdString(projectDatasetPath(inputs.projectPath.toStdString(), dataset.path));
}

// A section's command lines: with the project's flags, then, when the
// record knows the project file, with --project.
void writeSectionCommands(PdfCanvas& canvas, const Record& r, std::string_view command,
                          const std::vector<std::string>& extra)
{
    const std::string dataset = recordDatasetPath(r.in).toStdString();
    QStringList lines = {QStringLiteral("$ ")
                         + QString::fromStdString(projectCommandLine(command, r.in.project, r.d, dataset, extra))};
    if (!r.in.projectPath.isEmpty())
        lines << QStringLiteral("$ ")
                     + QString::fromStdString(
                         cliCommandLine({std::string(command), "--project", r.in.projectPath.toStdString()}));
    const QString leadIn = r.in.projectPath.isEmpty()
                               ? QStringLiteral("This vitrana-cli command gives the same:")
                               : QStringLiteral("These vitrana-cli commands give the same, with the project's flags "
                                                "and with the project file as saved:");
    canvas.ensureRoom(canvas.paragraphHeight(leadIn, 9) + canvas.codeHeight(lines));
    canvas.paragraph(leadIn, 9);
    canvas.code(lines);
}

QString shortestText(double value) { return text(shortestNumberText(value)); }
QString entryOrNone(const std::optional<int>& option) { return option ? entryText(*option) : QStringLiteral("none"); }

Table weightsTable(const Ranking& ranking)
{
    Table table;
    table.fontSize = 9;
    table.widths << 215 << 150;
    table.alignments << Qt::AlignLeft << Qt::AlignRight;
    table.header << TableCell{QStringLiteral("Criterion")} << TableCell{QStringLiteral("Weight")};
    for (const CriterionWeight& w : ranking.weights)
        table.rows << QList<TableCell>{TableCell{text(criterion(w.id).label)}, TableCell{shortestText(w.weight)}};
    return table;
}

Table rankedTable(const Record& r, const Ranking& ranking)
{
    Table table = optionTable({QStringLiteral("Rank"), QStringLiteral("Score")}, {45, 100});
    table.alignments << Qt::AlignRight << Qt::AlignRight;
    for (const RankedOption& o : ranking.options)
        table.rows << (optionCells(r, o.option)
                       << TableCell{QString::number(o.rank)} << TableCell{shortestText(o.score)});
    return table;
}

Table stabilityTable(const Ranking& ranking)
{
    // Room for the bounds' every digit, as the command line gives them.
    Table table;
    table.widths << 105 << 50 << 110 << 110 << 70 << 70;
    table.alignments << Qt::AlignLeft << Qt::AlignRight << Qt::AlignRight << Qt::AlignRight << Qt::AlignRight
                     << Qt::AlignRight;
    table.header << TableCell{QStringLiteral("Criterion")} << TableCell{QStringLiteral("Weight")}
                 << TableCell{QStringLiteral("First from")} << TableCell{QStringLiteral("to")}
                 << TableCell{QStringLiteral("First below")} << TableCell{QStringLiteral("First above")};
    for (const StabilityInterval& s : ranking.stability)
        table.rows << QList<TableCell>{TableCell{text(criterion(s.criterion).label)},
                                       TableCell{shortestText(s.weight)},
                                       TableCell{shortestText(s.low)},
                                       TableCell{s.high ? shortestText(*s.high) : QStringLiteral("any height")},
                                       TableCell{entryOrNone(s.below)},
                                       TableCell{entryOrNone(s.above)}};
    return table;
}

void writeRanking(PdfCanvas& canvas, const Record& r)
{
    if (!r.ranking)
        return;
    const Ranking& ranking = *r.ranking;
    const Table weights = weightsTable(ranking);
    canvas.section(QStringLiteral("Ranking"), canvas.tableStartHeight(weights) + 40);
    canvas.paragraph(QStringLiteral("The options that pass, ranked by the project's weights: an option's score is "
                                    "Σ wₖ·gₖ / Σ wₖ, gₖ its figure scaled from 0 (the worst of the dataset's %1 "
                                    "options at %2) to 1 (the best). Only the weights' ratios matter; ties go to "
                                    "the lower option number.")
                         .arg(r.d.optionCount())
                         .arg(r.orientationText),
                     9);
    canvas.table(weights);
    if (ranking.options.empty()) {
        canvas.paragraph(QStringLiteral("No option passes: none is ranked."), 9);
    } else {
        canvas.table(rankedTable(r, ranking));
        canvas.paragraph(QStringLiteral("How far each weight may move, the others held, before %1 loses first "
                                        "place, and which option comes first just past each end.")
                             .arg(entryText(ranking.options.front().option)),
                         9);
        canvas.table(stabilityTable(ranking));
    }
    writeSectionCommands(canvas, r, "rank", {"--weights", weightsArgument(r.in.project.weights)});
}

// "Façade cost (£)": a building total's label and unit.
QString totalHeading(const BuildingTotalColumn& column)
{
    return QStringLiteral("%1 (%2)").arg(text(column.label), text(column.unit));
}

// The building's totals that have a value: the running cost only with
// energy prices.
std::vector<BuildingTotalColumn> shownTotals(const BuildingInputs& building)
{
    std::vector<BuildingTotalColumn> columns;
    for (const BuildingTotalColumn& column : buildingTotalColumns()) {
        if (building.energy || column.read(BuildingTotals{}))
            columns.push_back(column);
    }
    return columns;
}

// A table of totals: a first column of its own, then each total, then the
// payback when there are energy prices.
Table totalsTable(const BuildingInputs& building, const QString& firstHeader)
{
    const std::vector<BuildingTotalColumn> columns = shownTotals(building);
    const qsizetype count = qsizetype(columns.size()) + (building.energy ? 1 : 0);
    Table table;
    table.fontSize = FigureSize;
    table.widths << 75;
    table.alignments << Qt::AlignLeft;
    table.header << TableCell{firstHeader};
    for (const BuildingTotalColumn& column : columns)
        table.header << TableCell{totalHeading(column)};
    if (building.energy)
        table.header << TableCell{QStringLiteral("Payback (years)")};
    for (qsizetype i = 0; i < count; ++i) {
        table.widths << (TextWidth - 75) / double(count);
        table.alignments << Qt::AlignRight;
    }
    return table;
}

// The totals' cells, signed for a difference.
QList<TableCell> totalsCells(const BuildingInputs& building, const BuildingTotals& totals, bool signedFigures)
{
    QList<TableCell> cells;
    for (const BuildingTotalColumn& column : shownTotals(building)) {
        const double value = *column.read(totals);
        const QString magnitude = text(fixedDecimalsText(std::abs(value), column.decimals));
        const bool zero = magnitude.toDouble() == 0;
        const QString sign = zero ? QString() : (value < 0 ? QStringLiteral("−") : QStringLiteral("+"));
        cells << TableCell{(signedFigures || value < 0 ? sign : QString()) + magnitude};
    }
    return cells;
}

QString paybackText(const SingleSystem& system)
{
    return system.paybackYears ? text(fixedDecimalsText(*system.paybackYears, 1)) : QStringLiteral("never");
}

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
            TableCell{QString::fromStdString(elevation.name)}, TableCell{text(orientationName(elevation.orientation))},
            TableCell{shortestText(roundedFigure(elevation.facadeArea))},
            TableCell{shortestText(roundedFigure(elevation.floorArea))},
            TableCell{choice.choices[e] ? entryText(*choice.choices[e]) : QStringLiteral("no option passes")}};
    }
    return table;
}

Table singleSystemsTable(const BuildingInputs& building, const BuildingAssessment& assessment)
{
    Table table = totalsTable(building, QStringLiteral("Option"));
    for (const SingleSystem& system : assessment.singleSystems) {
        QList<TableCell> row = QList<TableCell>{TableCell{entryText(system.option)}}
                               << totalsCells(building, system.totals, false);
        if (building.energy)
            row << TableCell{paybackText(system)};
        table.rows << row;
    }
    return table;
}

Table perElevationTable(const BuildingInputs& building, const BuildingAssessment& assessment)
{
    const PerElevationChoice& p = assessment.perElevation;
    Table table = totalsTable(building, QStringLiteral("Each elevation's own best"));
    const auto row = [&](const QString& label, const BuildingTotals& totals, bool signedFigures) {
        QList<TableCell> cells = QList<TableCell>{TableCell{label, Qt::transparent, true}}
                                 << totalsCells(building, totals, signedFigures);
        if (building.energy)
            cells << TableCell{};
        table.rows << cells;
    };
    row(QStringLiteral("Totals"), *p.totals, false);
    if (p.differenceToBestSingle)
        row(QStringLiteral("Less %1").arg(entryText(assessment.singleSystems.front().option)),
            *p.differenceToBestSingle, true);
    return table;
}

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
    canvas.table(perElevationTable(building, assessment));
}

void writeBuilding(PdfCanvas& canvas, const Record& r)
{
    if (!r.building)
        return;
    const BuildingInputs& building = *r.in.project.building;
    const BuildingAssessment& assessment = *r.building;
    const QString by = text(criterion(building.by).label).toLower();
    const Table elevations = elevationsTable(r, building);
    canvas.section(QStringLiteral("Whole building"), canvas.tableStartHeight(elevations) + 40);
    canvas.paragraph(QStringLiteral("The building's elevations, each under the criteria above at its own "
                                    "orientation, with the best option that passes there by %1.")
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
    if (!assessment.singleSystems.empty())
        canvas.table(singleSystemsTable(building, assessment));
    writePerElevation(canvas, r, building);
    canvas.paragraph(QStringLiteral("Peak loads are per elevation and never added up: they occur at different hours, "
                                    "and a whole-building peak needs a simulation."),
                     9);
    writeSectionCommands(canvas, r, "building", buildingArguments(building));
}

void writeProjectNotes(PdfCanvas& canvas, const Record& r)
{
    if (r.in.project.notes.empty())
        return;
    canvas.section(QStringLiteral("Notes"));
    canvas.flowingText(QString::fromStdString(r.in.project.notes), 9);
}

// The three commands that give the record's lists, each with the
// arguments that set its question.
QStringList recordCommands(const std::function<std::string(std::string_view, std::vector<std::string>)>& line)
{
    const std::string within = QString::number(RecordNearMissPercent).toStdString();
    QStringList lines;
    for (const std::string& command : {line("options", {}), line("explain", {"--within", within}), line("pareto", {})})
        lines << QStringLiteral("$ ") + QString::fromStdString(command);
    return lines;
}

void writeCommandLines(PdfCanvas& canvas, const Record& r)
{
    const std::string dataset = recordDatasetPath(r.in).toStdString();
    const QStringList lines = recordCommands([&](std::string_view command, const std::vector<std::string>& extra) {
        return projectCommandLine(command, r.in.project, r.d, dataset, extra);
    });
    const QString leadIn = QStringLiteral("These vitrana-cli commands give the lists above: the options that pass; "
                                          "why each option passes or fails, the near misses and each criterion's "
                                          "impact; the cost and annual-total front.");
    canvas.section(QStringLiteral("Reproducing the lists"),
                   canvas.paragraphHeight(leadIn, 9) + canvas.codeHeight(lines));
    canvas.paragraph(leadIn, 9);
    canvas.code(lines);
    if (r.in.projectPath.isEmpty())
        return;
    const std::string project = r.in.projectPath.toStdString();
    const QStringList fromFile = recordCommands([&](std::string_view command, std::vector<std::string> args) {
        args.insert(args.begin(), {std::string(command), "--project", project});
        return cliCommandLine(args);
    });
    const QString fromFileLeadIn = QStringLiteral("The same, with the question read from the project file as saved:");
    canvas.ensureRoom(canvas.paragraphHeight(fromFileLeadIn, 9) + canvas.codeHeight(fromFile));
    canvas.paragraph(fromFileLeadIn, 9);
    canvas.code(fromFile);
}

}  // namespace

bool writeDecisionRecord(const DecisionRecordInputs& inputs, const QString& pdfPath, QString& error)
{
    const Record record{inputs};
    const DocumentInfo info{QStringLiteral("Vitrana decision record"),
                            QStringLiteral("The question, the options that pass, the shortlist and its verdicts of the "
                                           "project %1")
                                .arg(QString::fromStdString(inputs.project.name)),
                            QPageLayout::Portrait};
    fonts::registerBundledFonts();
    error = writeAtomically(
        pdfPath,
        [&](const QString& path) {
            return writeDocument(path, info, [&](PdfCanvas& canvas) {
                canvas.heading(QStringLiteral("Decision record: %1").arg(QString::fromStdString(inputs.project.name)),
                               18);
                writeQuestion(canvas, record);
                writeCriteria(canvas, record);
                writePassing(canvas, record);
                writeNearMisses(canvas, record);
                writeImpact(canvas, record);
                writeFront(canvas, record);
                writeShortlist(canvas, record);
                writeRanking(canvas, record);
                writeBuilding(canvas, record);
                writeProjectNotes(canvas, record);
                writeCommandLines(canvas, record);
            });
        },
        pdfIncompleteness);
    return error.isEmpty();
}

}  // namespace vitrana::documents
