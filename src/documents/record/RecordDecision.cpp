/*
 * Writes the section on what the project decided: the options chosen, their totals over the
 * building, and how the decision stands against its rivals. writeDecision first turns away the
 * cases it cannot weigh, then fills one DecisionFacts step by step, and the text and table
 * builders read from that. The ranking knows candidates by number, counted from 1 in the
 * candidates' order, and RankedCandidates turns those numbers back into options. Where a solver is
 * given, it also tells what weights would bring a candidate first; without one, those sentences
 * and that column are left out.
 */
#include "documents/record/RecordSections.h"

#include "core/appraisal/LifeCriteria.h"
#include "core/project/BriefCriteria.h"
#include "core/project/ProjectWeights.h"
#include "core/selection/BuildingRanking.h"

namespace vitrana::documents::record {

namespace {

// How many candidates besides the decision the record weighs against it.
constexpr std::size_t NearMissCount = 3;

// The building's candidates ranked by the project's weights, with the
// decision among them when it passes every elevation's brief.
struct RankedCandidates {
    // A candidate's number is its position here plus one, and the ranking speaks of candidates by
    // that number, so this list must keep its order once the ranking is made.
    std::vector<BuildingCandidate> candidates;
    RankingFigures figures;
    Ranking ranking;
    // The decision's candidate number; none when it is not a candidate.
    std::optional<int> decided;

    // Takes a number from 1 to the count of candidates and does not check it; number 1 is the
    // first in the list.
    const BuildingCandidate& candidate(int number) const { return candidates[std::size_t(number - 1)]; }
    // The decision's place in the ranking.
    const RankedOption* decidedPlace() const
    {
        // Gives a pointer into the ranking's own list, so it lasts no longer than that list. Null
        // means that the decision is not a candidate, which writeStanding explains to the reader.
        for (const RankedOption& o : ranking.options) {
            if (decided && o.option == *decided)
                return &o;
        }
        return nullptr;
    }
};

// Everything the decision's section says, worked out once.
struct DecisionFacts {
    // This and the decision are references into the project, which must outlive the facts.
    // writeDecision fills the struct by position, so the order of the fields matters.
    const BuildingInputs& building;
    const BuildingDecision& decision;
    // Can be null: what would make a candidate first is then left out.
    BuildingChanceSolver chance;
    BuildingFigures figures;
    // Each elevation's brief read with the dataset; empty when one cannot
    // be read.
    BuildingBriefs briefs;
    // For each elevation, the options that pass there, in ascending order as passesAt needs. It
    // stays empty when a brief could not be read.
    std::vector<std::vector<int>> passing;
    BuildingCandidate decided;
    // None when a brief could not be read or when the project's weights cannot rank a building.
    std::optional<RankedCandidates> ranked;
};

// The options the decision names that the dataset lacks.
std::vector<int> missingOptions(const FacadeDataset& d, const BuildingDecision& decision)
{
    std::vector<int> missing;
    for (int option : decision.options) {
        // An option chosen for several elevations is named once: if the dataset lacks 9 and 12, a
        // decision of 9, 9, 12 gives 9, 12. The order of the elevations is kept.
        if (!d.hasOption(option) && std::find(missing.begin(), missing.end(), option) == missing.end())
            missing.push_back(option);
    }
    return missing;
}

// Ranks the decision together with the single systems and the best mix. Needs the figures, briefs,
// passing options and decision of the facts to be filled in already; gives none when the briefs or
// the weights do not allow a ranking.
std::optional<RankedCandidates> rankedCandidates(const CriterionWeights& weights, const DecisionFacts& f)
{
    if (!f.briefs.error.empty() || !validBuildingWeights(f.figures, weights))
        return std::nullopt;
    // The decision is handed in as a candidate of its own, since a mix the project chose need not
    // be the best mix and could otherwise be absent from the ranking.
    const std::vector<std::vector<int>> given = {f.decision.options};
    std::vector<BuildingCandidate> candidates =
        buildingCandidates(f.figures, f.passing, CandidateKinds::Both, weights, given);
    // The figures are worked out from the list before it is moved into the result, since the local
    // list must not be read after that.
    RankingFigures figures = candidateFigures(f.figures, candidates);
    Ranking ranking = rankCandidates(figures, weights);
    RankedCandidates r{std::move(candidates), std::move(figures), std::move(ranking), std::nullopt};
    for (std::size_t i = 0; i < r.candidates.size(); ++i) {
        // The decision is found by its whole list of options, elevation by elevation. A match at
        // index 2 gives number 3; no match leaves it unset, as when the decision fails some brief.
        if (r.candidates[i].options == f.decision.options)
            r.decided = int(i) + 1;
    }
    return r;
}

// "Option 5 on every elevation", "Option 3 on Front, Option 5 on Back".
QString candidateText(const BuildingInputs& building, const BuildingCandidate& c)
{
    // A single system has the same option on each elevation, so the first one speaks for them all.
    if (c.kind == CandidateKind::Single)
        return QStringLiteral("%1 on every elevation").arg(entryText(c.options.front()));
    QStringList parts;
    for (std::size_t e = 0; e < c.options.size(); ++e)
        parts << QStringLiteral("%1 on %2")
                     .arg(entryText(c.options[e]), QString::fromStdString(building.elevations[e].name));
    return parts.join(QStringLiteral(", "));
}

// "1 candidate", "4 candidates".
QString candidatesText(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 candidate") : QStringLiteral("%1 candidates").arg(count);
}

QString kindText(CandidateKind kind)
{
    return kind == CandidateKind::Single ? QStringLiteral("single") : QStringLiteral("mixed");
}

// "cost 1.5, annual-total 0.5": weights as the command line takes them.
QString weightsText(const FacadeDataset& d, const CriterionWeights& weights)
{
    QStringList parts;
    for (const CriterionWeight& w : weights)
        parts << QStringLiteral("%1 %2").arg(utf8Text(criterionIn(d, w.id).key), shortestText(w.weight));
    return parts.join(QStringLiteral(", "));
}

// Needs passing to be filled, that is, briefs without an error, and each list sorted in ascending
// order; a binary search in an unsorted list could miss an option that passes.
bool passesAt(const DecisionFacts& f, std::size_t e)
{
    const std::vector<int>& passing = f.passing[e];
    return std::binary_search(passing.begin(), passing.end(), f.decision.options[e]);
}

// The row's middle part comes from optionCells, which has to fill both the Option and the Name
// column for the brief to land in the last one.
Table elevationsTable(const Record& r, const DecisionFacts& f)
{
    Table table;
    table.fontSize = 9;
    table.widths << 120 << 75 << NumberWidth << 168 << 100;
    table.alignments << Qt::AlignLeft << Qt::AlignLeft << Qt::AlignLeft << Qt::AlignLeft << Qt::AlignLeft;
    table.header << TableCell{QStringLiteral("Elevation")} << TableCell{QStringLiteral("Orientation")}
                 << TableCell{QStringLiteral("Option")} << TableCell{QStringLiteral("Name")}
                 << TableCell{QStringLiteral("Its brief")};
    for (std::size_t e = 0; e < f.building.elevations.size(); ++e) {
        const Elevation& elevation = f.building.elevations[e];
        const QString brief = elevation.brief ? QStringLiteral("its own") : QStringLiteral("the question");
        // Without readable briefs there are no passing lists to look in, so the verdict is left
        // out and passesAt is not called.
        const QString passes = f.briefs.error.empty()
                                   ? (passesAt(f, e) ? QStringLiteral(", passes") : QStringLiteral(", fails"))
                                   : QString();
        table.rows << (QList<TableCell>{TableCell{QString::fromStdString(elevation.name)},
                                        TableCell{utf8Text(orientationName(elevation.orientation))}}
                       << optionCells(r, f.decision.options[e]) << TableCell{brief + passes});
    }
    return table;
}

// "Façade cost (£)" and the total with its decimals.
QList<TableCell> totalRow(const QString& label, const QString& unit, double value, int decimals)
{
    return {TableCell{QStringLiteral("%1 (%2)").arg(label, unit)},
            TableCell{utf8Text(fixedDecimalsText(roundedFigure(value), decimals))}};
}

// The decision's building totals: each total the building outputs show
// that the figures add up, the running cost with energy prices, and the
// totals over the life when the figures hold them.
Table totalsTable(const Record& r, const DecisionFacts& f)
{
    // Builds its rows from two sources: first the totals that the building outputs show, in their
    // order, then the totals over the life. A shown total without a figure here gets no row.
    Table table =
        figureListTable(QStringLiteral("Over the building"), 300, QStringLiteral("Decided system"), TextWidth - 300);
    const std::span<const Criterion> criteria = f.figures.criteria();
    for (const BuildingTotalField& total : shownTotalColumns(r.d, f.building)) {
        std::optional<double> value;
        // The running cost is worked out from the decision's totals, while the other totals are
        // looked up among the criteria by field.
        if (total.field == "running_cost")
            value = f.figures.runningCost(f.decided.totals);
        for (std::size_t k = 0; k < criteria.size(); ++k) {
            // The decision's totals run parallel to the figures' criteria, so the index of a
            // criterion is also the index of its total.
            if (criteria[k].field == total.field)
                value = f.decided.totals[k];
        }
        if (value)
            table.rows << totalRow(utf8Text(total.label), utf8Text(total.unit), *value, total.decimals);
    }
    // The totals over the life, when the weights or the building's order
    // asked for them.
    for (std::size_t k = 0; k < criteria.size(); ++k) {
        if (isLifeCriterionId(criterionId(criteria[k])))
            table.rows << totalRow(utf8Text(criteria[k].label), utf8Text(criteria[k].unit), f.decided.totals[k], 0);
    }
    return table;
}

QString decidedText(const DecisionFacts& f)
{
    if (f.decided.kind == CandidateKind::Single)
        return QStringLiteral("The project decided on %1, a single system.").arg(candidateText(f.building, f.decided));
    return QStringLiteral("The project decided on a mixed system: %1.").arg(candidateText(f.building, f.decided));
}

// "Option 4 on every elevation leads it by 0.0123" or "comes first,
// 0.02 ahead": the decision's margin over the nearest rival.
QString marginText(const DecisionFacts& f, const RankedCandidates& r, const RankedOption& place)
{
    const QString counted = QStringLiteral("Ranked by the project's weights (%1) over the building's totals, "
                                           "among %2 (every single system that passes each elevation's "
                                           "brief, and the best mixed system), the decision is ")
                                .arg(weightsText(f.figures.dataset(), r.ranking.weights))
                                .arg(candidatesText(r.candidates.size()));
    // Comes before the comparisons below, which need a second candidate in the ranking.
    if (r.ranking.options.size() == 1)
        return counted + QStringLiteral("the only one, with a score of %1.").arg(roundedText(place.score));
    // A higher score is better, so the margin is the decision's score less the second one: 0.62
    // against 0.6 reads 0.02 ahead.
    if (place.rank == 1) {
        const RankedOption& second = r.ranking.options[1];
        return counted
               + QStringLiteral("first, with a score of %1: %2 ahead of %3 (%4).")
                     .arg(roundedText(place.score), roundedText(place.score - second.score),
                          candidateText(f.building, r.candidate(second.option)), roundedText(second.score));
    }
    // The difference is taken the other way round here to stay positive: 0.55 against a leading
    // 0.6 reads 0.05 behind.
    const RankedOption& first = r.ranking.options.front();
    // The rank fills %1, and the call with four texts then fills the lowest markers left, %2 to
    // %5. Both act on this literal before it is joined on, so the text already counted is not
    // searched for markers.
    return counted
           + QStringLiteral("number %1, with a score of %2: %3 behind %4 (%5).")
                 .arg(place.rank)
                 .arg(roundedText(place.score), roundedText(first.score - place.score),
                      candidateText(f.building, r.candidate(first.option)), roundedText(first.score));
}

// What would make a candidate first: "first with weights cost 1.5,
// annual-total 1.5", or "never first: X; Y; 4 more beat it under every
// weighting".
QString chanceText(const DecisionFacts& f, const RankedCandidates& r, int number)
{
    // The candidate at the head of the ranking needs no other weights, so the solver is not asked.
    // Callers must have checked that there is a solver before they get here.
    if (r.ranking.options.front().option == number)
        return QStringLiteral("first with the project's weights");
    // The solver gets the decision as a given candidate, as rankedCandidates does, so that it
    // weighs the same rivals that the ranking compared.
    const std::vector<std::vector<int>> given = {f.decision.options};
    const CandidateChance chance =
        f.chance(f.figures, f.passing, CandidateKinds::Both, r.ranking.weights, r.candidate(number).options, given);
    if (chance.canWin)
        return QStringLiteral("first with weights %1").arg(weightsText(f.figures.dataset(), chance.nearestWeights));
    // The first few that always beat it, and how many more.
    constexpr std::size_t Named = 3;
    const std::vector<BuildingCandidate>& beaten = chance.alwaysBeatenBy;
    // A candidate can be unable to win without any single rival that beats it under every
    // weighting, so this case needs words that name nobody.
    if (beaten.empty())
        return QStringLiteral("never first with these criteria");
    QStringList rivals;
    for (std::size_t i = 0; i < beaten.size() && i < Named; ++i)
        rivals << candidateText(f.building, beaten[i]);
    // With seven rivals the text names three and ends with "4 more"; with three or fewer it names
    // them all.
    if (beaten.size() > Named)
        rivals << QStringLiteral("%1 more").arg(beaten.size() - Named);
    return QStringLiteral("never first: %1 %2 it under every weighting")
        .arg(rivals.join(QStringLiteral("; ")), beaten.size() == 1 ? QStringLiteral("beats") : QStringLiteral("beat"));
}

Table nearMissTable(const DecisionFacts& f, const RankedCandidates& r)
{
    Table table;
    table.fontSize = FigureSize;
    // The candidate column gives up 200 when the solver's column is there, so both forms of the
    // table are 515 wide.
    table.widths << 30 << (f.chance ? 145 : 345) << 40 << 100;
    table.alignments << Qt::AlignRight << Qt::AlignLeft << Qt::AlignLeft << Qt::AlignRight << Qt::AlignLeft;
    table.header << TableCell{QStringLiteral("Rank")} << TableCell{QStringLiteral("Candidate")}
                 << TableCell{QStringLiteral("Kind")} << TableCell{QStringLiteral("Score")};
    if (f.chance) {
        table.widths << 200;
        table.header << TableCell{QStringLiteral("What it would need")};
    }
    std::size_t listed = 0;
    for (const RankedOption& o : r.ranking.options) {
        if (listed == NearMissCount)
            break;
        // The decision is passed over before it counts towards the limit: ranked second, it leaves
        // ranks 1, 3 and 4 in the table.
        if (r.decided && o.option == *r.decided)
            continue;
        const BuildingCandidate& c = r.candidate(o.option);
        QList<TableCell> row = {TableCell{QString::number(o.rank)}, TableCell{candidateText(f.building, c)},
                                TableCell{kindText(c.kind)}, TableCell{roundedText(o.score)}};
        if (f.chance)
            row << TableCell{chanceText(f, r, o.option)};
        table.rows << row;
        ++listed;
    }
    return table;
}

// The tests run from the most particular cause to the least. An unreadable brief also leaves the
// ranking empty, so it must be tested first, or the reader would be told that the weights are to
// blame.
void writeStanding(PdfCanvas& canvas, const Record& r, const DecisionFacts& f)
{
    if (!f.briefs.error.empty()) {
        canvas.paragraph(QStringLiteral("The building is not ranked: %1.").arg(utf8Text(f.briefs.error)), 9);
        return;
    }
    if (!f.ranked) {
        canvas.paragraph(QStringLiteral("The building is not ranked: the project's weights weigh no criterion that "
                                        "adds up over the building, or weigh a peak, which never adds up."),
                         9);
        return;
    }
    const RankedCandidates& ranked = *f.ranked;
    const RankedOption* place = ranked.decidedPlace();
    // The ranking exists but the decision is not in it; the rivals below are still shown, as the
    // best candidates.
    if (!place) {
        canvas.paragraph(QStringLiteral("The decision fails the brief of some elevation (see above), so it is not "
                                        "among the %1 ranked by the project's weights (%2).")
                             .arg(candidatesText(ranked.candidates.size()))
                             .arg(weightsText(r.d, ranked.ranking.weights)),
                         9);
    } else {
        canvas.paragraph(marginText(f, ranked, *place), 9);
        // A decision in first place needs nothing, so this is asked for a lower rank alone. A
        // place in the ranking implies that the decision's number is set.
        if (place->rank > 1 && f.chance)
            canvas.paragraph(
                QStringLiteral("What the decision itself would need: %1.").arg(chanceText(f, ranked, *ranked.decided)),
                9);
    }
    // Asks whether anyone is left to list besides the decision: with the decision in the ranking
    // that takes two candidates, without it one is enough.
    if (ranked.ranking.options.size() > (place ? 1u : 0u)) {
        const QString rivals = place ? QStringLiteral("The nearest rivals") : QStringLiteral("The best candidates");
        const QString need = f.chance ? QStringLiteral(", and the weights nearest the project's under which each "
                                                       "would come first (the same criteria and total weight)")
                                      : QString();
        canvas.paragraph(QStringLiteral("%1%2:").arg(rivals, need), 9);
        canvas.table(nearMissTable(f, ranked));
    }
    if (ranked.ranking.stability.empty())
        return;
    canvas.paragraph(QStringLiteral("How far each weight may move, the others held, before %1 loses first place, "
                                    "and which candidate comes first just past each end.")
                         .arg(candidateText(f.building, ranked.candidate(ranked.ranking.options.front().option))),
                     9);
    // The stability table speaks of candidates by number; this gives it their names, and "none"
    // where no candidate takes over at that end.
    const auto named = [&](const std::optional<int>& n) {
        return n ? candidateText(f.building, ranked.candidate(*n)) : QStringLiteral("none");
    };
    Table stability = stabilityTable(r.d, ranked.ranking, named, {95, 40, 70, 70, 120, 120});
    // The candidates' names are text, read from the left.
    stability.alignments[4] = stability.alignments[5] = Qt::AlignLeft;
    canvas.table(stability);
}

// Gives the command when the project has a path to name and there is a ranking to reproduce.
void writeDecisionCommand(PdfCanvas& canvas, const Record& r, const DecisionFacts& f)
{
    if (r.in.projectPath.isEmpty() || !f.ranked)
        return;
    const QStringList lines = {QStringLiteral("$ ")
                               + QString::fromStdString(cliCommandLine(
                                   {"rank", "--building", "--project", recordProjectFile(r.in).toStdString()}))};
    const QString leadIn =
        QStringLiteral("This vitrana-cli command%1 ranks the same candidates:").arg(whereCommandsRun(r.in));
    // Room for the lead-in and the command is asked for together, so that a page break does not
    // come between them.
    canvas.ensureRoom(canvas.paragraphHeight(leadIn, 9) + canvas.codeHeight(lines));
    canvas.paragraph(leadIn, 9);
    canvas.code(lines);
}

// The building's figures, with its totals over the life when the weights
// or the building's order ask for them, as rank --building takes them.
BuildingFigures decisionFigures(const Record& r, const CriterionWeights& weights)
{
    // Needs a project with a building, which writeDecision has checked.
    const BuildingInputs& building = *r.in.project.building;
    const AppraisalInputs inputs = r.in.project.appraisal.value_or(AppraisalInputs{});
    // The totals over the life are worked out when something asks for them and the appraisal's
    // inputs have no problem; otherwise the figures go without them, and totalsTable has no such
    // rows to show.
    if ((!weighsLife(weights) && !building.byLife) || appraisalProblem(inputs))
        return BuildingFigures(r.d, building);
    return BuildingFigures(r.d, building, lifeTotalsByElevation(r.d, building, inputs));
}

}  // namespace

void writeDecision(PdfCanvas& canvas, const Record& r)
{
    const std::optional<BuildingDecision>& decision = r.in.project.decision;
    const std::optional<BuildingInputs>& building = r.in.project.building;
    // A decision must name one option for each elevation. The tables and texts below use one index
    // for both lists, so a decision of another length writes no section at all.
    if (!decision || !building || decision->options.size() != building->elevations.size())
        return;
    canvas.section(QStringLiteral("Decision"), 80);
    // Tested before any total is worked out, since sums beyond the number range would give figures
    // that mean nothing.
    if (buildingSumProblem(r.d, *building)) {
        canvas.paragraph(QStringLiteral("The decision's totals pass the largest number this program can add up: "
                                        "they are not given."),
                         9);
        return;
    }
    // Also comes ahead of the figures, which need each decided option to be in the dataset.
    if (const std::vector<int> missing = missingOptions(r.d, *decision); !missing.empty()) {
        QStringList entries;
        for (int option : missing)
            entries << entryText(option);
        canvas.paragraph(QStringLiteral("The project decided on options this dataset does not have (%1): the "
                                        "decision cannot be weighed with it.")
                             .arg(entries.join(QStringLiteral(", "))),
                         9);
        return;
    }
    const CriterionWeights weights = buildingWeightsIn(r.in.project, r.d);
    // The last four fields start empty and are filled below in an order that matters: the briefs
    // give the passing lists, the figures give the decided candidate, and the ranking reads all of
    // these.
    DecisionFacts f{*building, *decision, r.in.chance, decisionFigures(r, weights), {}, {}, {}, std::nullopt};
    f.briefs = r.briefs;
    // Passing lists are made from the briefs' criteria, so a brief that cannot be read leaves them
    // empty, and the functions that use them test for that error first.
    if (f.briefs.error.empty())
        f.passing = passingByElevation(r.d, *building, f.briefs.criteria);
    f.decided = buildingCandidate(f.figures, decision->options);
    f.ranked = rankedCandidates(weights, f);
    canvas.paragraph(decidedText(f), 9);
    // The note is the user's own text of any length, so it is written as flowing text, as the
    // project's notes are.
    if (!decision->note.empty())
        canvas.flowingText(QString::fromStdString(decision->note), 9);
    canvas.table(elevationsTable(r, f));
    canvas.table(totalsTable(r, f));
    writeStanding(canvas, r, f);
    writeDecisionCommand(canvas, r, f);
    canvas.paragraph(QStringLiteral("The evidence follows: the question, the options that pass at %1, the "
                                    "shortlist, the ranking and the building's figures.")
                         .arg(r.orientationText),
                     9);
}

}  // namespace vitrana::documents::record
