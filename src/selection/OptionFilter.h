#pragma once

#include "FacadeDataset.h"
#include "PassFlags.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

// The ticked criteria of one filter run; an empty optional is an unticked
// criterion. Peak loads and cost fail above their limit, the daylight factor
// below its minimum; a value equal to its threshold passes.
struct FilterCriteria {
    std::optional<double> maxPeakHeating;
    std::optional<double> maxPeakCooling;
    std::optional<double> maxPeakSolar;
    std::optional<double> minDaylightFactor;
    std::optional<double> maxCost;
    // Glazing type code 1..4; 0 (nothing selected) matches no option.
    std::optional<int> glazingType;
    bool withoutShading = false;

    // Whether a peak criterion is ticked, which needs an orientation code.
    bool needsOrientation() const;
};

enum class FilterStatus {
    Done,
    // A peak criterion is ticked but the orientation text names no
    // orientation: the run was refused and changed nothing.
    UnknownOrientation,
};

struct FilterResult {
    FilterStatus status = FilterStatus::Done;
    PassFlags OptionPass;
    // "Option N" for each passing option, in ascending option number.
    std::vector<std::string> entries;
};

// Runs the option filter for the orientation named by the text.
FilterResult runFilter(const FacadeDataset& dataset, std::string_view orientationText, const FilterCriteria& criteria);

// The result entry of an option: "Option " and its number.
std::string resultEntry(int option);

}  // namespace vitrana
