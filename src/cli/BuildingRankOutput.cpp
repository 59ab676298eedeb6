/*
 * Works out the ranking of a building's systems and writes it as JSON or text.
 * writeBuildingRanking gathers the figures, the options passing on each elevation, the candidates
 * and their ranking into one BuildingRanked, which both writers read without computing the ranking
 * again. The ranking knows a candidate only by its number, its place in the candidate list counted
 * from 1, and the writers turn that back into the system's options. The Invocation must have been
 * through resolveBuildingBriefs, since the briefs and the --can-win options are taken as they
 * stand.
 */
#include "cli/BuildingRankOutput.h"

#include "cli/AppraisalOutput.h"
#include "cli/RankOutput.h"
#include "cli/Records.h"
#include "core/appraisal/LifeCriteria.h"
#include "core/selection/BuildingAssessment.h"
#include "core/selection/BuildingRanking.h"
#include "core/selection/CandidateChance.h"
#include "core/selection/NumberText.h"

namespace vitrana::cli {
namespace {

// Everything a writer needs for one answer. It is filled by position in writeBuildingRanking, so a
// field added or moved here must be matched there.
struct BuildingRanked {
    BuildingFigures figures;
    // The order must stay as it was when ranked: the ranking's option numbers are places in this
    // list, so number 3 is candidates[2].
    std::vector<BuildingCandidate> candidates;
    Ranking ranking;
    // The inputs of the appraisal when the totals hold the life's.
    std::optional<AppraisalInputs> appraisal;
    // With --can-win: the system asked about and the answer.
    std::optional<BuildingCandidate> asked;
    // Holds an answer only when asked is set; otherwise it stays default-made and is not written.
    CandidateChance chance;
};

// The building's figures, with its totals over the life when appraised.
BuildingFigures rankedFigures(const FacadeDataset& dataset, const Invocation& inv)
{
    // The life totals are computed only on request. Without them the figures lack those criteria,
    // and candidateTotalsJson leaves their fields out.
    if (!inv.appraisal.asked)
        return BuildingFigures(dataset, inv.building);
    return BuildingFigures(dataset, inv.building, lifeTotalsByElevation(dataset, inv.building, inv.appraisal.inputs));
}

std::vector<std::vector<int>> givenMixed(const Invocation& inv)
{
    // The project's decision as a list of one system, or an empty list without one. The same list
    // goes to the candidates and to the --can-win answer, so both consider the same systems.
    if (!inv.decision)
        return {};
    return {inv.decision->options};
}

std::string kindText(CandidateKind kind) { return kind == CandidateKind::Single ? "single" : "mixed"; }

// "Option 5 on every elevation", "North Option 3, South Option 5"
std::string candidateText(const BuildingInputs& b, const BuildingCandidate& c)
{
    // A single system has the same option everywhere, so the first one speaks for all. A mixed one
    // is spelled out, its options matched by position to the building's elevations.
    if (c.kind == CandidateKind::Single)
        return resultEntry(c.options.front()) + " on every elevation";
    std::string text;
    for (std::size_t e = 0; e < c.options.size(); ++e)
        text += (e ? ", " : "") + b.elevations[e].name + " " + resultEntry(c.options[e]);
    return text;
}

// ,\n  "can_win": {"options": [1, 2], "can_win": true, "nearest_weights":
// {...} or null, "always_beaten_by": [[2, 2], ...]}
void writeChanceJson(std::ostream& out, const FacadeDataset& d, const BuildingCandidate& asked,
                     const CandidateChance& chance)
{
    // nearest_weights is null when no weights let the system win, so a reader need not tell a
    // missing answer from an empty object.
    out << ",\n  \"can_win\": {\"options\": " << optionsJson(asked.options)
        << ", \"can_win\": " << (chance.canWin ? "true" : "false") << ", \"nearest_weights\": "
        << (chance.canWin ? jsonByCriterion(d, chance.nearestWeights, weightValues(chance.nearestWeights)) : "null")
        << ", \"always_beaten_by\": [";
    // Comparing addresses finds the first element even when two candidates have equal options, so
    // the comma is placed by position and not by value.
    for (const BuildingCandidate& c : chance.alwaysBeatenBy)
        out << (&c == &chance.alwaysBeatenBy.front() ? "" : ", ") << optionsJson(c.options);
    out << "]}";
}

// "N Option 1, S Option 2: can come first with weights cost 1.8,
// annual-total 0.2"
void writeChanceText(std::ostream& out, const FacadeDataset& d, const BuildingInputs& b, const BuildingCandidate& asked,
                     const CandidateChance& chance)
{
    out << candidateText(b, asked) << ": ";
    if (chance.canWin) {
        out << "can come first with weights " << weightsText(d, chance.nearestWeights) << '\n';
        return;
    }
    // No weights put it first, yet no candidate is listed as beating it every time, so there is
    // nothing to name.
    if (chance.alwaysBeatenBy.empty()) {
        out << "cannot come first under any weights\n";
        return;
    }
    out << "cannot come first: always beaten by ";
    // Parted by semicolons because a mixed system's own text already holds commas.
    for (const BuildingCandidate& c : chance.alwaysBeatenBy)
        out << (&c == &chance.alwaysBeatenBy.front() ? "" : "; ") << candidateText(b, c);
    out << '\n';
}

void writeJson(std::ostream& out, const FacadeDataset& d, const BuildingRanked& r)
{
    // Turns the ranking's number, counted from 1, into an index: number 1 is candidates[0].
    // Numbers must come from this ranking, as no range is checked.
    const auto candidateOf = [&r](int number) -> const BuildingCandidate& {
        return r.candidates[static_cast<std::size_t>(number - 1)];
    };
    out << "{\n  \"weights\": " << jsonByCriterion(d, r.ranking.weights, weightValues(r.ranking.weights))
        << ",\n  \"candidates\": [";
    for (const RankedOption& o : r.ranking.options) {
        const BuildingCandidate& c = candidateOf(o.option);
        out << (o.rank > 1 ? ",\n" : "\n") << "    {\"kind\": " << jsonString(kindText(c.kind))
            << ", \"options\": " << optionsJson(c.options) << ", \"rank\": " << o.rank
            << ", \"score\": " << shortestNumberText(o.score) << ", \"totals\": " << candidateTotalsJson(r.figures, c)
            << '}';
    }
    // An empty list is closed on the same line and gives [], while a filled one gets its bracket
    // on a line of its own. The stability list below does the same.
    out << (r.ranking.options.empty() ? "],\n" : "\n  ],\n") << "  \"stability\": [";
    // Gives a candidate as its options, since its number means nothing outside this run, and null
    // where there is no candidate to name.
    const auto named = [&](const std::optional<int>& n) { return n ? optionsJson(candidateOf(*n).options) : "null"; };
    for (const StabilityInterval& s : r.ranking.stability) {
        out << (&s == &r.ranking.stability.front() ? "\n    " : ",\n    ");
        writeStabilityJson(out, d, s, named);
    }
    out << (r.ranking.stability.empty() ? "]" : "\n  ]");
    if (r.appraisal)
        out << ",\n  \"appraisal\": " << appraisalInputsJson(*r.appraisal);
    // Added after the other members with its own leading comma, so the object stays well formed
    // with or without it.
    if (r.asked)
        writeChanceJson(out, d, *r.asked, r.chance);
    out << "\n}\n";
}

void writeText(std::ostream& out, const FacadeDataset& d, const BuildingRanked& r, const BuildingInputs& b)
{
    out << "Building of " << b.elevations.size() << (b.elevations.size() == 1 ? " elevation" : " elevations")
        << ", weights " << weightsText(d, r.ranking.weights) << ": " << r.candidates.size()
        << (r.candidates.size() == 1 ? " candidate\n" : " candidates\n");
    if (r.appraisal)
        out << "Whole life: " << appraisalInputsText(*r.appraisal) << '\n';
    // The text counterpart of the lookup in writeJson, with the same shift by one from number to
    // index.
    const auto named = [&](int n) { return candidateText(b, r.candidates[static_cast<std::size_t>(n - 1)]); };
    for (const RankedOption& o : r.ranking.options)
        out << o.rank << ". " << named(o.option) << ": " << shortestNumberText(o.score) << '\n';
    // The leader is read inside the loop, so an empty ranking does no harm as long as it has no
    // stability intervals either.
    for (const StabilityInterval& s : r.ranking.stability)
        out << stabilityText(d, s, r.ranking.options.front().option, named) << '\n';
    if (r.asked)
        writeChanceText(out, d, b, *r.asked, r.chance);
}

}  // namespace

std::string optionsJson(const std::vector<int>& options)
{
    std::string text = "[";
    // The separator goes before every number but the first: 5, 5, 7 gives [5, 5, 7], and no
    // options give [].
    for (std::size_t i = 0; i < options.size(); ++i)
        text += (i ? ", " : "") + std::to_string(options[i]);
    return text + "]";
}

std::string candidateTotalsJson(const BuildingFigures& figures, const BuildingCandidate& candidate)
{
    Record record;
    // totals runs parallel to figures.criteria(), so a criterion's index there is its index in
    // totals. A criterion the figures do not hold adds no field, rather than a zero.
    const auto add = [&](CriterionId id) {
        if (const std::optional<std::size_t> k = figures.criterionIndex(id))
            record.push_back(numberField(criterion(id).field, roundedFigure(candidate.totals[*k])));
    };
    for (CriterionId id : BuildingTotalCriteria)
        add(id);
    // Running cost is derived from the totals instead of being one of them, and the field is left
    // out when figures cannot give it.
    if (const std::optional<double> running = figures.runningCost(candidate.totals))
        record.push_back(numberField("running_cost", roundedFigure(*running)));
    // The dataset's own criteria have no fixed ids to list, so they are found by walking the
    // criteria, with k serving both lists.
    for (std::size_t k = 0; k < figures.criteria().size(); ++k) {
        const Criterion& c = figures.criteria()[k];
        if (c.isOwn())
            record.push_back(numberField(c.field, roundedFigure(candidate.totals[k])));
    }
    for (const Criterion& c : LifeCriteria)
        add(criterionId(c));
    return jsonObject(record);
}

void writeBuildingRanking(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv)
{
    BuildingFigures figures = rankedFigures(dataset, inv);
    // One list of passing options per elevation, taken by the briefs. It is kept because the
    // --can-win answer needs the same lists as the candidates.
    const std::vector<std::vector<int>> passing = passingByElevation(dataset, inv.building, inv.briefs);
    std::vector<BuildingCandidate> candidates =
        buildingCandidates(figures, passing, inv.candidates, inv.weights, givenMixed(inv));
    // Ranks the candidates as if each were an option, which is why the ranking's option numbers
    // are places in candidates.
    Ranking ranking = rankCandidates(candidateFigures(figures, candidates), inv.weights);
    std::optional<AppraisalInputs> appraisal;
    if (inv.appraisal.asked)
        appraisal = inv.appraisal.inputs;
    // The locals are moved from here on, so the code below must use the fields of ranked. The two
    // empty braces stand for asked and chance.
    BuildingRanked ranked{std::move(figures), std::move(candidates), std::move(ranking), std::move(appraisal), {}, {}};
    if (inv.canWin) {
        // Built from the options directly and not looked up among the candidates. canWinProblem
        // has already made them one per elevation.
        ranked.asked = buildingCandidate(ranked.figures, *inv.canWin);
        ranked.chance =
            buildingCandidateChance(ranked.figures, passing, inv.candidates, inv.weights, *inv.canWin, givenMixed(inv));
    }
    if (inv.format == Format::Json)
        writeJson(out, dataset, ranked);
    else
        writeText(out, dataset, ranked, inv.building);
}

}  // namespace vitrana::cli
