/*
 * Parses and checks the part of the command line that ranks whole buildings. The apply functions
 * read one flag's value and store it in the Invocation, or return a message and leave the
 * Invocation as it was. checkRankBuilding then weighs the flags against one another without a
 * dataset. resolveBuildingBriefs needs the dataset and writes its results back into the
 * Invocation, where its later steps and the output code read them. In these checks an empty
 * optional means nothing is wrong.
 */
#include "cli/BuildingRankArguments.h"

#include "core/appraisal/LifeCriteria.h"
#include "core/project/BriefCriteria.h"
#include "core/selection/BuildingFigures.h"
#include "core/selection/FilterRules.h"

#include <algorithm>
#include <charconv>

namespace vitrana::cli {
namespace {

// The keys a building's weights may name, ", "-separated.
std::string addingKeys(const FacadeDataset& dataset)
{
    // Filtered by the same test that buildingWeightsProblem applies, so the message does not
    // suggest a key that would be refused in turn.
    std::vector<Criterion> adding;
    for (const Criterion& c : criteriaInUse(dataset)) {
        if (addsUpOverBuilding(c))
            adding.push_back(c);
    }
    return criterionKeyList(adding);
}

std::optional<std::string> buildingWeightsProblem(const Invocation& inv, const FacadeDataset& dataset)
{
    // Stops at the first weight on a criterion that does not add up, so one message is given even
    // when several weights are at fault.
    for (const CriterionWeight& w : inv.weights) {
        const Criterion c = criterionIn(dataset, w.id);
        if (!addsUpOverBuilding(c))
            return "--weights weighs " + std::string(c.key) + ", a peak, which is never added up over a building; "
                   + "weigh " + addingKeys(dataset);
    }
    return std::nullopt;
}

// "N" for an elevation named N.
std::string elevationText(const Elevation& e) { return '"' + e.name + '"'; }

// The system --can-win names, against the building and its briefs: one
// option per elevation (or one for all), each of the dataset and passing
// there, and of the kinds ranked.
std::optional<std::string> canWinProblem(Invocation& inv, const FacadeDataset& dataset)
{
    // Needs inv.canWin set and inv.briefs already filled, one brief per elevation in the order of
    // the elevations. The reference lets a single number be widened in place, so later readers
    // find one option per elevation.
    std::vector<int>& options = *inv.canWin;
    const std::vector<Elevation>& elevations = inv.building.elevations;
    if (options.size() == 1)
        options.assign(elevations.size(), options.front());
    // With the single number already widened, a mismatch is a real one: 5,7 for a building of
    // three elevations is refused here, which keeps the indexing by e below within bounds.
    if (options.size() != elevations.size())
        return "--can-win names " + std::to_string(options.size()) + " options for a building of "
               + std::to_string(elevations.size()) + " elevations; give one per elevation, or one for a single system";
    for (std::size_t e = 0; e < options.size(); ++e) {
        // Asked before the filter below, so that the filter is run on options the dataset holds.
        if (!dataset.hasOption(options[e]))
            return "--can-win names option " + std::to_string(options[e]) + ", which is not in the dataset";
        if (!FilterRules(inv.briefs[e]).passes(dataset, options[e], elevations[e].orientation))
            return "--can-win names option " + std::to_string(options[e]) + " on elevation "
                   + elevationText(elevations[e]) + ", where it does not pass that elevation's criteria";
    }
    // Looks for two unequal neighbours: 5,5,7 has the pair 5,7 and is mixed, while 5,5,5 has none
    // and is a single system, however it was typed.
    const bool mixed = std::adjacent_find(options.begin(), options.end(), std::not_equal_to<>()) != options.end();
    if (mixed && inv.candidates == CandidateKinds::Single)
        return "--can-win names a mixed system, which --candidates single leaves out";
    return std::nullopt;
}

}  // namespace

std::vector<Criterion> weighableCriteria(const Invocation& inv, const FacadeDataset& dataset)
{
    std::vector<Criterion> criteria = criteriaInUse(dataset);
    // The life totals belong to a building's appraisal, so a plain rank is not offered them as
    // weights.
    if (inv.command == Command::Rank && inv.rankBuilding)
        criteria.insert(criteria.end(), LifeCriteria.begin(), LifeCriteria.end());
    return criteria;
}

std::optional<std::string> applyCanWin(Invocation& inv, std::string_view value)
{
    // Gathered locally and moved into inv only once the whole list has been read, so a bad entry
    // halfway leaves no partial list behind.
    std::vector<int> options;
    while (true) {
        const std::size_t comma = value.find(',');
        // When no comma is left, comma is npos and substr takes the rest, which makes the last
        // number go through the same path as the others.
        const std::string_view part = value.substr(0, comma);
        int option = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), option);
        // from_chars skips no blanks and may stop early, so the end must be reached: "5x" and " 5"
        // fail. A number too large for int sets error, and "0" or "-3" falls to the lower bound.
        // An empty part catches "5,,7" and a trailing comma, as in "5,".
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || option < 1)
            return "is not a list of option numbers, one per elevation (5,5,7)";
        options.push_back(option);
        if (comma == std::string_view::npos)
            break;
        value.remove_prefix(comma + 1);
    }
    inv.canWin = std::move(options);
    return std::nullopt;
}

std::optional<std::string> applyRankBuilding(Invocation& inv, std::string_view)
{
    inv.rankBuilding = true;
    return std::nullopt;
}

std::optional<std::string> applyCandidates(Invocation& inv, std::string_view value)
{
    if (value == "single")
        inv.candidates = CandidateKinds::Single;
    else if (value == "mixed")
        inv.candidates = CandidateKinds::Mixed;
    else if (value == "both")
        inv.candidates = CandidateKinds::Both;
    else
        return "is not single, mixed or both";
    // Kept apart from the value, so that checkRankBuilding can tell a typed flag from the default.
    inv.candidatesGiven = true;
    return std::nullopt;
}

std::optional<std::string> checkRankBuilding(const Invocation& inv)
{
    if (inv.command != Command::Rank)
        return std::nullopt;
    // Without --building, a flag that only a building can use is refused rather than ignored.
    if (!inv.rankBuilding) {
        if (inv.canWin)
            return "--can-win asks of a building's system: give --building too";
        if (!inv.building.elevations.empty() || inv.building.energy || inv.candidatesGiven)
            return "--elevation, --energy and --candidates rank a building: give --building too";
        if (inv.appraisal.asked)
            return "--appraisal and its flags appraise a building's systems: give --building too";
        return std::nullopt;
    }
    if (inv.orientationGiven)
        return "rank --building takes no --orientation: each elevation faces its own way";
    if (inv.format == Format::Csv)
        return "rank --building writes text or json, not csv";
    // A project file is enough at this point, since it is not opened here and may bring the
    // elevations itself.
    if (inv.building.elevations.empty() && !inv.projectPath)
        return "rank --building needs --project FILE or at least one --elevation NAME:ORIENTATION:FACADE_M2:FLOOR_M2";
    return std::nullopt;
}

std::optional<std::string> resolveBuildingBriefs(Invocation& inv, const FacadeDataset& dataset)
{
    // Other commands leave at once with inv unchanged. The building command shares the briefs
    // below but skips the checks on weights and on --can-win.
    const bool ranking = inv.command == Command::Rank && inv.rankBuilding;
    if (!ranking && inv.command != Command::Building)
        return std::nullopt;
    if (ranking) {
        if (std::optional<std::string> problem = buildingWeightsProblem(inv, dataset))
            return problem;
        // A weight on a life total asks for the appraisal, the project's or
        // the defaults where the flags give none.
        inv.appraisal.asked = inv.appraisal.asked || weighsLife(inv.weights);
    }
    // Built from the building and the criteria as they stand in inv, so both must be final before
    // this call.
    BuildingBriefs briefs = buildingBriefs(inv.building, inv.criteria, dataset);
    if (!briefs.error.empty())
        return briefs.error;
    inv.briefs = std::move(briefs.criteria);
    // Comes last because canWinProblem tests the options against the briefs stored just above.
    if (ranking && inv.canWin)
        return canWinProblem(inv, dataset);
    return std::nullopt;
}

}  // namespace vitrana::cli
