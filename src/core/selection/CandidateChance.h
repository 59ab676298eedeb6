#pragma once

#include "core/selection/BuildingCandidates.h"
#include "core/selection/BuildingFigures.h"
#include "core/selection/CriterionWeights.h"

#include <span>
#include <vector>

namespace vitrana {

// "Can it win?" of one of a building's candidates, as ranking the building
// again answers it: with the weights found, the candidates listed anew (the
// best mixed system chosen by them) put it first.
struct CandidateChance {
    bool canWin = false;
    // When it can win: the nearest weights to the current ones (as
    // winningChance finds them) that put it first.
    CriterionWeights nearestWeights;
    // The candidates that beat it under every weighting, in the order ties
    // go by.
    std::vector<BuildingCandidate> alwaysBeatenBy;
};

// The chance of the candidate of these options (one per elevation, each
// passing there) among the candidates of `kinds`, with the decision's
// options given as buildingCandidates takes them. Its rivals are the
// single systems and every mixed system that differs from it at one
// elevation: scores add up elevation by elevation, so whatever leads them
// all leads every mixed system too.
CandidateChance buildingCandidateChance(const BuildingFigures& figures, std::span<const std::vector<int>> passing,
                                        CandidateKinds kinds, const CriterionWeights& current,
                                        const std::vector<int>& options,
                                        std::span<const std::vector<int>> givenMixed = {});
// buildingCandidateChance, handed to code that calls it only when given it,
// so that a program loads the solver only when it links it.
using BuildingChanceSolver = decltype(&buildingCandidateChance);

}  // namespace vitrana
