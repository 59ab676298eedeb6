#pragma once

#include "core/selection/Criteria.h"

#include <array>
#include <string>
#include <string_view>

namespace vitrana {

struct CriterionRange {
    double min = 0.0;
    double max = 0.0;
};

// One per threshold criterion, in ThresholdCriteria's order.
using CriterionRanges = std::array<CriterionRange, ThresholdCount>;

struct RangeText {
    std::string min;
    std::string max;
};

using CriterionRangeTexts = std::array<RangeText, ThresholdCount>;

// The lowest and highest value of every criterion over all the options of the dataset at
// one orientation code (1..8). Daylight factor and cost do not depend on it.
CriterionRanges criterionRanges(const FacadeDataset& dataset, int orientation);

// The texts the Min and Max boxes show for those ranges.
CriterionRangeTexts criterionRangeTexts(const CriterionRanges& ranges, std::string_view decimalSeparator);

}  // namespace vitrana
