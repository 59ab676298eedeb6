#pragma once

#include "core/selection/FilterCriterion.h"
#include "core/selection/FilterInputs.h"
#include "core/selection/OptionFilter.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace vitrana {

// One criterion an option fails. For a threshold criterion: the option's
// value, the threshold, the shortfall (how far the value lies on the wrong
// side, always positive, rounded to 15 significant digits of the larger of
// the two) and the shortfall in per cent of the threshold's magnitude
// (rounded to a billionth; empty when the threshold is 0 or the ratio is not
// finite). For glazing type and shading: the option's code in `value` and,
// for glazing type, the wanted code in `threshold` (0 when none is selected).
struct Failure {
    FilterCriterion criterion = FilterCriterion::PeakHeating;
    double value = 0.0;
    double threshold = 0.0;
    double shortfall = 0.0;
    std::optional<double> relative;
    // For FilterCriterion::Bound, the bound the option fails.
    std::optional<Bound> bound = std::nullopt;
};

// The rule a numeric failure broke, as a bound: a bound's own, or the
// threshold criterion kept on its better side.
Bound brokenBound(const Failure& failure);

struct OptionExplanation {
    int option = 0;
    // In the filter's order of criteria.
    std::vector<Failure> failures;

    bool passes() const { return failures.empty(); }
};

// Why each option passes or fails one filter run.
struct Explanation {
    FilterStatus status = FilterStatus::Done;
    // The ticked criteria of the main window's seven, in the filter's order;
    // the run's bounds come after them.
    std::vector<FilterCriterion> ticked;
    std::vector<Bound> bounds;
    // Every option of the dataset, ascending; empty when the run was
    // refused.
    std::vector<OptionExplanation> options;

    // The explanation of an option the run explained.
    const OptionExplanation& of(int option) const;
};

// Explains the filter's answer for the same criteria; the options that pass
// are exactly those the filter lists, and a run the filter refuses (a peak
// criterion with no orientation) is refused here too.
Explanation explainOptions(const FacadeDataset& dataset, std::string_view orientationText,
                           const FilterCriteria& criteria);
// The same for the main window's inputs, read as the filter reads them.
Explanation explainOptions(const FacadeDataset& dataset, const FilterInputs& inputs);

// Options that fail exactly one criterion, a threshold one, by at most
// `withinPercent` per cent of the threshold; by relative shortfall, then
// option number.
std::vector<int> nearMisses(const Explanation& explanation, double withinPercent);
bool isNearMiss(const OptionExplanation& option, double withinPercent);

enum class OptionStatus { Passes, NearMiss, Fails };

OptionStatus optionStatus(const OptionExplanation& option, double withinPercent);
// "passes", "near miss" or "fails".
std::string_view statusText(OptionStatus status);

struct CriterionImpact {
    FilterCriterion criterion = FilterCriterion::PeakHeating;
    // For FilterCriterion::Bound, which one.
    std::optional<Bound> bound = std::nullopt;
    // Options the criterion excludes on its own.
    int excludes = 0;
    // Options for which it is the only failure.
    int onlyFailure = 0;
};

// One entry per ticked criterion, in the filter's order, then one per
// bound.
std::vector<CriterionImpact> criterionImpact(const Explanation& explanation);

}  // namespace vitrana
