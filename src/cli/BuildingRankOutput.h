#pragma once

#include "cli/Arguments.h"
#include "core/selection/BuildingCandidates.h"

#include <ostream>
#include <string>

namespace vitrana::cli {

// rank --building: the building's candidates best first by the weights
// over its totals, and how far each weight may move before first place
// changes.
void writeBuildingRanking(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv);

// A candidate's totals as JSON: {"cost": …, "annual_heating": …, …,
// "running_cost": … (with energy prices), each own criterion by its field},
// peaks left out.
std::string candidateTotalsJson(const BuildingFigures& figures, const BuildingCandidate& candidate);

// [5, 5, 7]
std::string optionsJson(const std::vector<int>& options);

}  // namespace vitrana::cli
