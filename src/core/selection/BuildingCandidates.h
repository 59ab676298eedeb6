#pragma once

#include "core/selection/BuildingFigures.h"
#include "core/selection/CriterionWeights.h"
#include "core/selection/OptionFilter.h"

#include <optional>
#include <span>
#include <vector>

namespace vitrana {

// A single system is one option on every elevation; a mixed system gives
// each elevation its own.
enum class CandidateKind { Single, Mixed };
// Which kinds a building's candidates hold.
enum class CandidateKinds { Single, Mixed, Both };

// A system the building could be given, with its totals.
struct BuildingCandidate {
    CandidateKind kind = CandidateKind::Single;
    // One option per elevation, in the building's order.
    std::vector<int> options;
    // One per criterion of the figures, in their order.
    std::vector<double> totals;

    bool operator==(const BuildingCandidate&) const = default;
};

// The options that pass each elevation's brief there (at its orientation),
// ascending; one brief and one list per elevation.
std::vector<std::vector<int>> passingByElevation(const FacadeDataset& dataset, const BuildingInputs& building,
                                                 std::span<const FilterCriteria> briefs);

// The candidate of one option per elevation; a single system when they are
// all the same option.
BuildingCandidate buildingCandidate(const BuildingFigures& figures, std::vector<int> options);

// The mixed system of the best passing option at each elevation by the
// score of the weights (ties to the lower option number); none when an
// elevation has no passing option. The weights name criteria of the figures.
std::optional<BuildingCandidate> bestMixedSystem(const BuildingFigures& figures,
                                                 std::span<const std::vector<int>> passing,
                                                 const CriterionWeights& weights);

// A building's candidates, in the order ties go by: the single systems
// (every option passing at every elevation) by option number, then the
// mixed systems by their options in elevation order. The mixed ones are
// the best by the weights and those given (as a decision), each passing at
// every elevation; one that is a single system is listed as that one only.
std::vector<BuildingCandidate> buildingCandidates(const BuildingFigures& figures,
                                                  std::span<const std::vector<int>> passing, CandidateKinds kinds,
                                                  const CriterionWeights& weights,
                                                  std::span<const std::vector<int>> givenMixed = {});

}  // namespace vitrana
