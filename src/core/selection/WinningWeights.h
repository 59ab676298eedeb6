#pragma once

#include "core/selection/Ranking.h"

#include <span>
#include <vector>

namespace vitrana {

// Whether some weights over the criteria of the current ones make an option
// first, and which.
struct WinningChance {
    bool canWin = false;
    // When it can win: the weights nearest the current ones (least total
    // absolute change, the same total, the same criteria in the same order)
    // under which it ranks first, leading every option that could pass it
    // by at least a millionth of the total weight.
    CriterionWeights nearestWeights;
    // The options that beat it under every weighting of those criteria (see
    // alwaysBeats), ascending.
    std::vector<int> alwaysBeatenBy;
};

// Solves the linear programme for an option among a set (which holds it),
// with weights that validWeights accepts; every criterion of the weights
// takes part, those at 0 too, and no other.
WinningChance winningChance(const RankingFigures& figures, const CriterionWeights& current,
                            std::span<const int> options, int option);

}  // namespace vitrana
