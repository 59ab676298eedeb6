#pragma once

#include "Criteria.h"

#include <string_view>

namespace vitrana {

// The seven criteria of the filter, in the order it applies them: the
// threshold criteria in ThresholdCriteria's order, then glazing type and
// shading.
enum class FilterCriterion { PeakHeating, PeakCooling, PeakSolar, Daylight, Cost, GlazingType, Shading };
inline constexpr int FilterCriterionCount = ThresholdCount + 2;

constexpr bool isNumeric(FilterCriterion c) { return c < FilterCriterion::GlazingType; }

// The threshold criterion of a numeric filter criterion.
inline const Criterion& criterionFigure(FilterCriterion c)
{
    return ThresholdCriteria.at(static_cast<std::size_t>(c)).criterion();
}
inline FilterCriterion filterCriterionAt(std::size_t thresholdPosition)
{
    return static_cast<FilterCriterion>(thresholdPosition);
}

// As the command line names it: the threshold's key, "glazing-type" or
// "shading".
inline std::string_view criterionKey(FilterCriterion c)
{
    switch (c) {
    case FilterCriterion::GlazingType: return "glazing-type";
    case FilterCriterion::Shading: return "shading";
    default: return criterionFigure(c).key;
    }
}

}  // namespace vitrana
