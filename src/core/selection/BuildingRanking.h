#pragma once

#include "core/selection/BuildingCandidates.h"
#include "core/selection/Ranking.h"
#include "core/selection/WinningWeights.h"

#include <span>

namespace vitrana {

// A building's candidates as a ranking reads them: candidate i of the list
// is number i + 1, so that ties go by the list's order; each total scaled
// by the figures' fixed bounds, not clamped.
RankingFigures candidateFigures(const BuildingFigures& figures, std::span<const BuildingCandidate> candidates);

// Whether weights can rank a building: valid (see validWeights) and each on
// a criterion that adds up over it.
bool validBuildingWeights(const BuildingFigures& figures, const CriterionWeights& weights);

// Ranks every candidate by weights over the building's totals, with the
// stability of first place over the candidates as listed: the options of
// the ranking and the stability's below and above are candidate numbers.
Ranking rankCandidates(const RankingFigures& candidates, const CriterionWeights& weights);

// Whether some weights over the criteria of the current ones make a
// candidate (by number) first, and which: weights that put it first when
// re-ranked (their shortest texts read back as the same numbers), a tie lost to the
// list's order being no win. alwaysBeatenBy holds candidate numbers. In
// the solver's library (vitrana_winning_weights), apart from the rest.
WinningChance candidateChance(const RankingFigures& candidates, const CriterionWeights& current, int candidate);

}  // namespace vitrana
