#pragma once

#include "core/selection/BuildingInputs.h"
#include "core/selection/OptionFilter.h"

#include <optional>
#include <string>
#include <vector>

namespace vitrana {

// The filter's criteria of a brief with a dataset, read as the main window
// reads its boxes: thresholds by the leading-number rule, the glazing type
// by name among the dataset's (a type it does not list matches no option),
// and each bound on the criterion in use its key names.
struct BriefReading {
    std::optional<FilterCriteria> criteria;
    // When a bound's key names no criterion of the dataset.
    std::string error;
};
BriefReading briefCriteria(const ElevationBrief& brief, const FacadeDataset& dataset);

// The criteria of each elevation in the building's order: its brief's, or
// the question's where it has none; or the complaint of the first brief
// that cannot be read, naming its elevation.
struct BuildingBriefs {
    std::vector<FilterCriteria> criteria;
    std::string error;
};
BuildingBriefs buildingBriefs(const BuildingInputs& building, const FilterCriteria& question,
                              const FacadeDataset& dataset);

}  // namespace vitrana
