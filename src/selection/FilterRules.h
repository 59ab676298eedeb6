#pragma once

#include "FilterCriterion.h"
#include "OptionFilter.h"

namespace vitrana {

// The tests of the filter's criteria. A value equal to its threshold
// passes: a criterion where lower is better fails above it, one where
// higher is better below it.
constexpr bool failsThreshold(const Criterion& criterion, double value, double threshold)
{
    return criterion.lowerIsBetter() ? value > threshold : value < threshold;
}
constexpr bool failsGlazingType(int value, int wanted) { return value != wanted; }
constexpr bool failsWithoutShading(int value) { return value == WithShading; }

// The filter's rules, applied to one option by the filter and by the
// explanation of its answer alike: calls report(criterion, value,
// threshold) for each ticked criterion the option fails, in the filter's
// order, until report returns false. For glazing type and shading the value
// is the option's code and the threshold the wanted glazing type (0 for
// shading).
template <typename Report>
void forEachFailure(const FacadeDataset& d, int option, int orientation, const FilterCriteria& c, Report&& report)
{
    for (std::size_t i = 0; i < c.thresholds.size(); ++i) {
        if (!c.thresholds[i])
            continue;
        const double value = ThresholdCriteria[i].criterion().valueOf(d, option, orientation);
        if (failsThreshold(ThresholdCriteria[i].criterion(), value, *c.thresholds[i])
            && !report(filterCriterionAt(i), value, *c.thresholds[i]))
            return;
    }
    const int glazingType = d.GlzTypes(option);
    if (c.glazingType && failsGlazingType(glazingType, *c.glazingType)
        && !report(FilterCriterion::GlazingType, double(glazingType), double(*c.glazingType)))
        return;
    if (c.withoutShading && failsWithoutShading(d.GlzShding(option)))
        report(FilterCriterion::Shading, double(d.GlzShding(option)), 0.0);
}

inline bool passesAll(const FacadeDataset& d, int option, int orientation, const FilterCriteria& c)
{
    bool passes = true;
    forEachFailure(d, option, orientation, c, [&passes](FilterCriterion, double, double) {
        passes = false;
        return false;
    });
    return passes;
}

}  // namespace vitrana
