#include "core/selection/BuildingRanking.h"

// Apart from the rest of the building's ranking: it needs the solver, which
// only the programs that ask "can it win?" link.

namespace vitrana {

WinningChance candidateChance(const RankingFigures& candidates, const CriterionWeights& current, int candidate)
{
    WinningChance chance = winningChance(candidates, current, candidates.options(), candidate);
    if (!chance.canWin)
        return chance;
    // The shortest text of a weight reads back as the same number, so the
    // weights as printed rank as these do.
    const Ranking check = rankCandidates(candidates, chance.nearestWeights);
    if (check.options.empty() || check.options.front().option != candidate) {
        chance.canWin = false;
        chance.nearestWeights.clear();
    }
    return chance;
}

}  // namespace vitrana
