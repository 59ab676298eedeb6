/*
 * Builds the systems that a ranking of a building compares: single ones, with one option on every
 * elevation, and mixed ones. passingByElevation lists the options each elevation allows, and the
 * other functions work on those lists and on BuildingFigures, which turns an option into a row and
 * rows into totals. buildingCandidates puts the single systems first, then the best mix for the
 * weights together with the mixes it is given, each mix once.
 */
#include "core/selection/BuildingCandidates.h"

#include "core/selection/FilterRules.h"

#include <algorithm>
#include <cassert>

namespace vitrana {
namespace {

// The binary search needs each list in ascending order, so a caller that builds the lists itself
// must sort them.
bool passesAt(std::span<const std::vector<int>> passing, std::size_t e, int option)
{
    return std::binary_search(passing[e].begin(), passing[e].end(), option);
}

// Reads one option per elevation, so options must be at least as long as passing; callers see to
// that beforehand.
bool passesEverywhere(std::span<const std::vector<int>> passing, std::span<const int> options)
{
    for (std::size_t e = 0; e < passing.size(); ++e) {
        if (!passesAt(passing, e, options[e]))
            return false;
    }
    return true;
}

// No two neighbours differ exactly when all are equal: 4, 4, 4 is single and 4, 4, 7 is not.
bool isSingle(std::span<const int> options)
{
    return std::adjacent_find(options.begin(), options.end(), std::not_equal_to<>()) == options.end();
}

std::vector<BuildingCandidate> singleSystems(const BuildingFigures& figures, std::span<const std::vector<int>> passing)
{
    std::vector<BuildingCandidate> singles;
    if (passing.empty())
        return singles;
    std::vector<int> options(passing.size());
    // An option that passes everywhere also passes at the first elevation, so its list holds all
    // that need testing.
    for (int option : passing.front()) {
        std::fill(options.begin(), options.end(), option);
        if (!passesEverywhere(passing, options))
            continue;
        const std::span<const double> totals = figures.singleTotals(figures.row(option));
        singles.push_back({CandidateKind::Single, options, {totals.begin(), totals.end()}});
    }
    return singles;
}

// The weight of each criterion of the figures; 0 for those not weighed.
std::vector<double> weightByCriterion(const BuildingFigures& figures, const CriterionWeights& weights)
{
    std::vector<double> byCriterion(figures.criteria().size(), 0.0);
    for (const CriterionWeight& w : weights) {
        const std::optional<std::size_t> k = figures.criterionIndex(w.id);
        // Each weight must be of a criterion the figures hold; the position is dereferenced right
        // after.
        assert(k);
        byCriterion[*k] = w.weight;
    }
    return byCriterion;
}

}  // namespace

std::vector<std::vector<int>> passingByElevation(const FacadeDataset& dataset, const BuildingInputs& building,
                                                 std::span<const FilterCriteria> briefs)
{
    // Needs one brief per elevation: a single brief isn't spread over all of them here.
    assert(briefs.size() == building.elevations.size());
    std::vector<std::vector<int>> passing(building.elevations.size());
    for (std::size_t e = 0; e < passing.size(); ++e) {
        const FilterRules rules(briefs[e]);
        const int orientation = building.elevations[e].orientation;
        for (int option : dataset.optionNumbers()) {
            if (rules.passes(dataset, option, orientation))
                passing[e].push_back(option);
        }
    }
    return passing;
}

BuildingCandidate buildingCandidate(const BuildingFigures& figures, std::vector<int> options)
{
    std::vector<std::size_t> rows;
    rows.reserve(options.size());
    for (int option : options)
        rows.push_back(figures.row(option));
    // The kind is settled before options is moved into the result.
    const CandidateKind kind = isSingle(options) ? CandidateKind::Single : CandidateKind::Mixed;
    return {kind, std::move(options), figures.totals(rows)};
}

// Chooses each elevation on its own by the highest weighted sum of its parts, so it needn't try
// combinations: three elevations with 20 passing options each take 60 scores, not 8000 mixes. The
// result can still be the same option everywhere, and is then marked single.
std::optional<BuildingCandidate> bestMixedSystem(const BuildingFigures& figures,
                                                 std::span<const std::vector<int>> passing,
                                                 const CriterionWeights& weights)
{
    const std::vector<double> weight = weightByCriterion(figures, weights);
    std::vector<int> options;
    for (std::size_t e = 0; e < passing.size(); ++e) {
        if (passing[e].empty())
            return std::nullopt;
        std::optional<double> best;
        int bestOption = 0;
        for (int option : passing[e]) {
            const std::size_t row = figures.row(option);
            double score = 0.0;
            // A weight of 0 skips the part altogether, because 0 times an infinite part would make
            // the score NaN.
            for (std::size_t k = 0; k < weight.size(); ++k)
                score += weight[k] == 0.0 ? 0.0 : weight[k] * figures.scaledPart(e, k, row);
            // The empty start lets a negative score win, and the strict comparison keeps the first
            // of equals.
            if (!best || score > *best) {
                best = score;
                bestOption = option;
            }
        }
        options.push_back(bestOption);
    }
    return buildingCandidate(figures, std::move(options));
}

std::vector<BuildingCandidate> buildingCandidates(const BuildingFigures& figures,
                                                  std::span<const std::vector<int>> passing, CandidateKinds kinds,
                                                  const CriterionWeights& weights,
                                                  std::span<const std::vector<int>> givenMixed)
{
    std::vector<BuildingCandidate> candidates;
    if (kinds != CandidateKinds::Mixed)
        candidates = singleSystems(figures, passing);
    if (kinds == CandidateKinds::Single)
        return candidates;
    std::vector<BuildingCandidate> mixed;
    if (std::optional<BuildingCandidate> best = bestMixedSystem(figures, passing, weights))
        mixed.push_back(std::move(*best));
    for (const std::vector<int>& options : givenMixed) {
        // The length is compared first because passesEverywhere indexes by elevation. Given mixes
        // that don't fit the building or no longer pass are dropped without an error.
        if (options.size() == passing.size() && passesEverywhere(passing, options))
            mixed.push_back(buildingCandidate(figures, options));
    }
    // The best choice may put one option on every elevation. That is a single system, already
    // listed above when singles are wanted, so it isn't repeated as a mix.
    std::erase_if(mixed, [](const BuildingCandidate& c) { return c.kind == CandidateKind::Single; });
    // Sorting brings equal mixes together, which std::unique needs as it only compares neighbours.
    // It also makes the result independent of the order in which mixes were given.
    std::sort(mixed.begin(), mixed.end(),
              [](const BuildingCandidate& a, const BuildingCandidate& b) { return a.options < b.options; });
    mixed.erase(
        std::unique(mixed.begin(), mixed.end(),
                    [](const BuildingCandidate& a, const BuildingCandidate& b) { return a.options == b.options; }),
        mixed.end());
    candidates.insert(candidates.end(), mixed.begin(), mixed.end());
    return candidates;
}

}  // namespace vitrana
