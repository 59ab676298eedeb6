#pragma once

#include "core/selection/Criteria.h"

#include <string_view>

namespace vitrana {

// The criteria of the filter, in the order it applies them: the threshold
// criteria in ThresholdCriteria's order, glazing type and shading (the main
// window's seven), then the bounds a run may add on any criterion in use.
enum class FilterCriterion { PeakHeating, PeakCooling, PeakSolar, Daylight, Cost, GlazingType, Shading, Bound };
inline constexpr int FilterCriterionCount = ThresholdCount + 2;

constexpr bool isNumeric(FilterCriterion c) { return c < FilterCriterion::GlazingType || c == FilterCriterion::Bound; }

// Which side of its threshold a figure must stay on to pass.
enum class Limit { AtMost, AtLeast };

// A threshold on one criterion, on either side: the command line's
// --at-most and --at-least. A value equal to the threshold passes.
struct Bound {
    Criterion figure;
    Limit limit = Limit::AtMost;
    double threshold = 0.0;

    bool operator==(const Bound& other) const = default;
};

// The side a threshold criterion keeps: at most where lower is better.
constexpr Limit limitOf(const Criterion& criterion)
{
    return criterion.lowerIsBetter() ? Limit::AtMost : Limit::AtLeast;
}

// The threshold criterion of one of the main window's numeric criteria.
inline const Criterion& criterionFigure(FilterCriterion c)
{
    return ThresholdCriteria.at(static_cast<std::size_t>(c)).criterion();
}
inline FilterCriterion filterCriterionAt(std::size_t thresholdPosition)
{
    return static_cast<FilterCriterion>(thresholdPosition);
}

// As the command line names one of the main window's criteria: the
// threshold's key, "glazing-type" or "shading".
inline std::string_view criterionKey(FilterCriterion c)
{
    switch (c) {
    case FilterCriterion::GlazingType: return "glazing-type";
    case FilterCriterion::Shading: return "shading";
    default: return criterionFigure(c).key;
    }
}

}  // namespace vitrana
