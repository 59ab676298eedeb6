#pragma once

#include "core/selection/Criteria.h"

#include <vector>

namespace vitrana {

// The weight of one criterion that can rank (a row of the catalogue other
// than the cost index); only the ratios between weights matter.
struct CriterionWeight {
    CriterionId id;
    double weight = 0.0;

    bool operator==(const CriterionWeight&) const = default;
};

// The weights of a ranking, in the order they were given; a criterion left
// out weighs nothing.
using CriterionWeights = std::vector<CriterionWeight>;

}  // namespace vitrana
