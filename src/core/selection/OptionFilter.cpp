/*
 * Runs the option filter over a dataset. The orientation text is resolved first, and a run that
 * needs an orientation but has none returns before any flag is allocated. Otherwise FilterRules
 * judges each option, and the verdict goes both to its pass flag and, when it passed, to the entry
 * list.
 */
#include "core/selection/OptionFilter.h"

#include "core/selection/FilterRules.h"
#include "core/selection/OrientationLookup.h"

#include <algorithm>

namespace vitrana {

bool FilterCriteria::needsOrientation() const
{
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i] && ThresholdCriteria[i].criterion().byOrientation)
            return true;
    }
    return std::any_of(bounds.begin(), bounds.end(), [](const Bound& b) { return b.figure.byOrientation; });
}

std::string resultEntry(int option) { return "Option " + std::to_string(option); }

std::string summaryReportName(int option) { return resultEntry(option) + ".pdf"; }

FilterResult runFilter(const FacadeDataset& dataset, std::string_view orientationText, const FilterCriteria& criteria)
{
    FilterResult result;
    const std::optional<int> orientation = orientationCode(orientationText);
    if (criteria.needsOrientation() && !orientation) {
        result.status = FilterStatus::UnknownOrientation;
        return result;
    }
    result.OptionPass = PassFlags(dataset.optionIndex());
    const FilterRules rules(criteria);
    for (int option : dataset.optionNumbers()) {
        // The fallback 1 is reached only when no ticked criterion or bound varies with
        // orientation, so it cannot affect the verdict.
        const bool passed = rules.passes(dataset, option, orientation.value_or(1));
        result.OptionPass.set(option, passed);
        if (passed)
            result.entries.push_back(resultEntry(option));
    }
    return result;
}

}  // namespace vitrana
