#pragma once

#include "OptionFilter.h"

#include <string>

namespace vitrana {

// What the main window's controls hold when "Show Façade Options" is
// pressed: the ticks, the threshold texts as typed, and the selected index
// of the glazing type list (-1 for none). Defaults are the window's own.
struct FilterInputs {
    std::string orientationText = "North";
    bool peakHeatingTicked = false;
    bool peakCoolingTicked = false;
    bool peakSolarTicked = false;
    bool daylightTicked = false;
    bool costTicked = false;
    bool glazingTypeTicked = false;
    bool shadingTicked = false;
    std::string peakHeatingText = "100";
    std::string peakCoolingText = "100";
    std::string peakSolarText = "100";
    std::string daylightText = "4";
    std::string costText = "100";
    int glazingIndex = -1;
};

// Reads the ticked thresholds with the lenient leading-number rule; an
// unticked criterion's text is not read at all.
FilterCriteria criteriaFromInputs(const FilterInputs& inputs);

FilterResult runFilter(const FacadeDataset& dataset, const FilterInputs& inputs);

}  // namespace vitrana
