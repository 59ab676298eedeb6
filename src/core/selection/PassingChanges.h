#pragma once

#include "core/selection/Explanation.h"

#include <vector>

namespace vitrana {

// One threshold moved to an option's figure, so that the option no longer
// fails it.
struct Relaxation {
    // The rule as the option fails it: a threshold criterion, or a bound.
    FilterCriterion criterion = FilterCriterion::PeakHeating;
    std::optional<Bound> bound;
    double threshold = 0.0;
    double to = 0.0;
    // The other options that fail now and would pass with this change
    // alone, ascending.
    std::vector<int> alsoAdmits;
};

// What it would take an option to pass: one relaxation per numeric
// criterion it fails, in the filter's order. It passes once all are made,
// unless it fails the glazing type or shading too.
struct PassingChanges {
    bool passes = false;
    std::vector<Relaxation> relaxations;
};

// From an explanation of every option (which must hold the option).
PassingChanges passingChanges(const Explanation& explanation, int option);

}  // namespace vitrana
