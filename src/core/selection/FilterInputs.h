#pragma once

#include "core/selection/OptionFilter.h"

#include <array>
#include <string>

namespace vitrana {

// A threshold criterion's tick and the text of its box, as typed.
struct ThresholdInput {
    bool ticked = false;
    std::string text;

    bool operator==(const ThresholdInput&) const = default;
};

// What the main window's controls hold when "Show Façade Options" is
// pressed: the ticks, the threshold texts as typed, and the selected index
// of the glazing type list (-1 for none). Defaults are the window's own.
struct FilterInputs {
    FilterInputs();

    std::string orientationText = "North";
    // One per threshold criterion, in ThresholdCriteria's order.
    std::array<ThresholdInput, ThresholdCount> thresholds;
    bool glazingTypeTicked = false;
    bool shadingTicked = false;
    int glazingIndex = -1;

    ThresholdInput& threshold(CriterionId id) { return thresholds[thresholdPosition(id)]; }
    const ThresholdInput& threshold(CriterionId id) const { return thresholds[thresholdPosition(id)]; }

    bool operator==(const FilterInputs&) const = default;
};

// Reads the ticked thresholds with the lenient leading-number rule; an
// unticked criterion's text is not read at all.
FilterCriteria criteriaFromInputs(const FilterInputs& inputs);

FilterResult runFilter(const FacadeDataset& dataset, const FilterInputs& inputs);

}  // namespace vitrana
