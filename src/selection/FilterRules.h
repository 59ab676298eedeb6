#pragma once

#include "FilterCriterion.h"
#include "OptionFilter.h"

#include <array>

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

// The filter's rules for one run's criteria, read once and applied to each
// option by the filter and by the explanation of its answer alike.
class FilterRules {
public:
    explicit FilterRules(const FilterCriteria& criteria) : m_criteria(criteria)
    {
        for (std::size_t i = 0; i < criteria.thresholds.size(); ++i) {
            if (criteria.thresholds[i])
                m_ticked[m_tickedCount++] = {&ThresholdCriteria[i].criterion(), *criteria.thresholds[i],
                                             filterCriterionAt(i)};
        }
    }

    // Calls report(criterion, value, threshold) for each ticked criterion
    // the option fails, in the filter's order, until report returns false.
    // For glazing type and shading the value is the option's code and the
    // threshold the wanted glazing type (0 for shading).
    template <typename Report>
    void forEachFailure(const FacadeDataset& d, int option, int orientation, Report&& report) const
    {
        for (std::size_t i = 0; i < m_tickedCount; ++i) {
            const Ticked& t = m_ticked[i];
            const double value = t.criterion->valueOf(d, option, orientation);
            if (failsThreshold(*t.criterion, value, t.threshold) && !report(t.id, value, t.threshold))
                return;
        }
        const int glazingType = d.GlzTypes(option);
        if (m_criteria.glazingType && failsGlazingType(glazingType, *m_criteria.glazingType)
            && !report(FilterCriterion::GlazingType, double(glazingType), double(*m_criteria.glazingType)))
            return;
        if (m_criteria.withoutShading && failsWithoutShading(d.GlzShding(option)))
            report(FilterCriterion::Shading, double(d.GlzShding(option)), 0.0);
    }

    bool passes(const FacadeDataset& d, int option, int orientation) const
    {
        bool passes = true;
        forEachFailure(d, option, orientation, [&passes](FilterCriterion, double, double) {
            passes = false;
            return false;
        });
        return passes;
    }

private:
    struct Ticked {
        const Criterion* criterion = nullptr;
        double threshold = 0.0;
        FilterCriterion id = FilterCriterion::PeakHeating;
    };

    const FilterCriteria& m_criteria;
    std::array<Ticked, ThresholdCount> m_ticked{};
    std::size_t m_tickedCount = 0;
};

}  // namespace vitrana
