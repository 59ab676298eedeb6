#pragma once

#include "core/selection/FilterCriterion.h"
#include "core/selection/FilterInputs.h"

#include <array>
#include <string>
#include <vector>

namespace vitrana {

// A threshold of an elevation's brief on any criterion, by the key a
// project spells it with (its field, with underscores), resolved among the
// dataset's criteria when the brief is applied.
struct BriefBound {
    std::string key;
    Limit limit = Limit::AtMost;
    double value = 0.0;

    bool operator==(const BriefBound&) const = default;
};

// The criteria one elevation of a building is filtered by, as typed: the
// main window's ticks and threshold texts, the glazing type by name, and
// bounds on any criterion. An elevation without one takes the project's
// question.
struct ElevationBrief {
    std::array<ThresholdInput, ThresholdCount> thresholds = FilterInputs().thresholds;
    bool glazingTypeTicked = false;
    std::string glazingType;
    bool shadingTicked = false;
    std::vector<BriefBound> bounds;

    bool operator==(const ElevationBrief&) const = default;
};

}  // namespace vitrana
