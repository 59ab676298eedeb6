#pragma once

#include "core/selection/FilterCriterion.h"
#include "core/selection/OptionFilter.h"

#include <vector>

namespace vitrana {

// The tests of the filter's criteria. A value equal to its threshold
// passes: a figure kept at most fails above it, one kept at least below it.
constexpr bool failsThreshold(Limit limit, double value, double threshold)
{
    return limit == Limit::AtMost ? value > threshold : value < threshold;
}
constexpr bool failsGlazingType(int value, int wanted) { return value != wanted; }
constexpr bool failsWithoutShading(int value) { return value == WithShading; }

// The filter's rules for one run's criteria, read once and applied to each
// option by the filter and by the explanation of its answer alike. The
// criteria must outlive the rules.
class FilterRules {
public:
    explicit FilterRules(const FilterCriteria& criteria) : m_criteria(criteria)
    {
        for (std::size_t i = 0; i < criteria.thresholds.size(); ++i) {
            if (criteria.thresholds[i]) {
                const Criterion& figure = ThresholdCriteria[i].criterion();
                m_ticked.push_back({figure, limitOf(figure), *criteria.thresholds[i]});
                m_tickedIds.push_back(filterCriterionAt(i));
            }
        }
    }

    // Calls report(criterion, value, threshold, bound) for each criterion
    // the option fails, in the filter's order, until report returns false.
    // For glazing type and shading the value is the option's code and the
    // threshold the wanted glazing type (0 for shading); bound points to the
    // failed bound of the criteria, or is null for the main window's
    // criteria.
    template <typename Report>
    void forEachFailure(const FacadeDataset& d, int option, int orientation, Report&& report) const
    {
        for (std::size_t i = 0; i < m_ticked.size(); ++i) {
            const Bound& t = m_ticked[i];
            const double value = t.figure.valueOf(d, option, orientation);
            if (failsThreshold(t.limit, value, t.threshold) && !report(m_tickedIds[i], value, t.threshold, nullptr))
                return;
        }
        const int glazingType = d.GlzTypes(option);
        if (m_criteria.glazingType && failsGlazingType(glazingType, *m_criteria.glazingType)
            && !report(FilterCriterion::GlazingType, double(glazingType), double(*m_criteria.glazingType), nullptr))
            return;
        const int shading = d.GlzShding(option);
        if (m_criteria.withoutShading && failsWithoutShading(shading)
            && !report(FilterCriterion::Shading, double(shading), 0.0, nullptr))
            return;
        for (const Bound& b : m_criteria.bounds) {
            const double value = b.figure.valueOf(d, option, orientation);
            if (failsThreshold(b.limit, value, b.threshold) && !report(FilterCriterion::Bound, value, b.threshold, &b))
                return;
        }
    }

    bool passes(const FacadeDataset& d, int option, int orientation) const
    {
        bool passes = true;
        forEachFailure(d, option, orientation, [&passes](FilterCriterion, double, double, const Bound*) {
            passes = false;
            return false;
        });
        return passes;
    }

private:
    const FilterCriteria& m_criteria;
    // The ticked threshold criteria as bounds, with their ids.
    std::vector<Bound> m_ticked;
    std::vector<FilterCriterion> m_tickedIds;
};

}  // namespace vitrana
