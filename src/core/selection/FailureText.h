#pragma once

#include "core/selection/Explanation.h"

#include <string>

namespace vitrana {

// A failure as a reader sees it: "Peak cooling 104.2 > 100 (+4.2 %)",
// "Daylight factor 3.5 < 4 (+12.5 %)", "Glazing type Triple Glazed, not
// Double Glazed", named as the dataset lists its types (or "No glazing type
// is selected"), "Has a shading device". A bound reads the same, with the
// side it keeps ("Daylight factor 9.1 > 8" for at most 8). Without a
// relative shortfall the shortfall itself stands in the brackets.
std::string failureText(const Failure& failure, const FacadeDataset& dataset);

}  // namespace vitrana
