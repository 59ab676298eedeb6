/*
 * Lets the ranking written for options rank whole buildings: candidateFigures() turns the
 * candidates into a table of numbered rows and scaled totals, and rankCandidates() ranks all of
 * its rows.
 */
#include "core/selection/BuildingRanking.h"

#include <algorithm>

namespace vitrana {

RankingFigures candidateFigures(const BuildingFigures& figures, std::span<const BuildingCandidate> candidates)
{
    std::vector<int> numbers(candidates.size());
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = static_cast<int>(i) + 1;
    // Ids and columns grow together, so column k belongs to criterion k; each candidate's totals
    // must follow the same order.
    std::vector<CriterionId> ids;
    std::vector<std::vector<double>> columns;
    for (std::size_t k = 0; k < figures.criteria().size(); ++k) {
        ids.push_back(criterionId(figures.criteria()[k]));
        std::vector<double>& column = columns.emplace_back();
        column.reserve(candidates.size());
        for (const BuildingCandidate& c : candidates)
            column.push_back(figures.normalised(k, c.totals[k]));
    }
    return RankingFigures(std::move(numbers), std::move(ids), std::move(columns));
}

bool validBuildingWeights(const BuildingFigures& figures, const CriterionWeights& weights)
{
    // A peak, or a criterion the dataset lacks, has no index in the figures and so fails the
    // weights.
    return validWeights(weights) && std::all_of(weights.begin(), weights.end(), [&figures](const CriterionWeight& w) {
               return figures.criterionIndex(w.id).has_value();
           });
}

Ranking rankCandidates(const RankingFigures& candidates, const CriterionWeights& weights)
{
    return rankOptions(candidates, weights, candidates.options());
}

}  // namespace vitrana
