/*
 * Explains a filter run by gathering, for each option, the criteria it breaks and how far it
 * misses them. FilterRules reports the failures, and the helpers here measure them as they arrive.
 * Near misses, statuses and impact counts then work from the finished explanation alone. They
 * count an option's failures, so each list has to be complete.
 */
#include "core/selection/Explanation.h"

#include "core/selection/FilterRules.h"
#include "core/selection/NumberText.h"
#include "core/selection/OrientationLookup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vitrana {
namespace {

// How far `high` lies above `low`, rounded (roundedDifference). Where the
// rounding would not leave a positive number, the exact difference stays.
double wrongSideBy(double high, double low)
{
    const double rounded = roundedDifference(high, low);
    return std::isfinite(rounded) && rounded > 0.0 ? rounded : high - low;
}

// Rounded to a billionth of a per cent, so that 4.4 against a minimum of 4
// reads exactly 10 and not 10.000000000000009.
std::optional<double> relativeShortfall(double shortfall, double threshold)
{
    // The magnitude keeps the result positive for a negative threshold: -4 against at most -5 is 1
    // over, or 20 per cent.
    const double relative = shortfall / std::abs(threshold) * 100.0;
    if (threshold == 0.0 || !std::isfinite(relative))
        return std::nullopt;
    // Past this size the scaled value exceeds 1e15, where a double has hardly any room left for a
    // fraction, and a huge one could overflow.
    if (std::abs(relative) > 1e6)
        return relative;
    return std::round(relative * 1e9) / 1e9;
}

// The failure with its shortfall measured: for a numeric criterion how far
// the value lies on the wrong side, absolute and relative.
Failure measured(FilterCriterion criterion, double value, double threshold, const Bound* bound)
{
    Failure failure{criterion, value, threshold, 0.0, std::nullopt, std::nullopt};
    // Has to be set before brokenBound reads it; otherwise a Bound failure would be looked up
    // among the threshold criteria and throw.
    if (bound)
        failure.bound = *bound;
    if (!isNumeric(criterion))
        return failure;
    // The larger side goes first: 104.2 against at most 100 gives 4.2, and 3.5 against at least 4
    // gives 0.5, which is 12.5 per cent.
    failure.shortfall =
        brokenBound(failure).limit == Limit::AtMost ? wrongSideBy(value, threshold) : wrongSideBy(threshold, value);
    failure.relative = relativeShortfall(failure.shortfall, threshold);
    return failure;
}

// The option's failures are gathered in `found`, one list reused for every
// option of a run, so that an option's own list is allocated at most once
// and not at all for an option that passes.
OptionExplanation explainOption(const FacadeDataset& d, int option, int orientation, const FilterRules& rules,
                                std::vector<Failure>& found)
{
    found.clear();
    rules.forEachFailure(d, option, orientation,
                         [&](FilterCriterion criterion, double value, double threshold, const Bound* bound) {
                             found.push_back(measured(criterion, value, threshold, bound));
                             return true;
                         });
    return {option, std::vector<Failure>(found.begin(), found.end())};
}

std::vector<FilterCriterion> tickedCriteria(const FilterCriteria& c)
{
    std::vector<FilterCriterion> ticked;
    // A threshold's position is cast straight to a FilterCriterion, so the enum must begin with
    // the thresholds in this same order.
    for (std::size_t i = 0; i < c.thresholds.size(); ++i) {
        if (c.thresholds[i])
            ticked.push_back(filterCriterionAt(i));
    }
    if (c.glazingType)
        ticked.push_back(FilterCriterion::GlazingType);
    if (c.withoutShading)
        ticked.push_back(FilterCriterion::Shading);
    return ticked;
}

}  // namespace

// For numeric failures only: glazing type and shading have no bound and lie beyond the threshold
// table, so the lookup would throw std::out_of_range.
Bound brokenBound(const Failure& f)
{
    if (f.bound)
        return *f.bound;
    const Criterion& figure = criterionFigure(f.criterion);
    return {figure, limitOf(figure), f.threshold};
}

Explanation explainOptions(const FacadeDataset& dataset, std::string_view orientationText,
                           const FilterCriteria& criteria)
{
    Explanation explanation;
    const std::optional<int> orientation = orientationCode(orientationText);
    // Refused before anything is filled in, so the caller gets the status with empty lists.
    if (criteria.needsOrientation() && !orientation) {
        explanation.status = FilterStatus::UnknownOrientation;
        return explanation;
    }
    explanation.ticked = tickedCriteria(criteria);
    explanation.bounds = criteria.bounds;
    explanation.options.reserve(static_cast<std::size_t>(dataset.optionCount()));
    // Without a peak criterion no figure depends on the orientation.
    const FilterRules rules(criteria);
    std::vector<Failure> found;
    for (int option : dataset.optionNumbers())
        explanation.options.push_back(explainOption(dataset, option, orientation.value_or(1), rules, found));
    return explanation;
}

Explanation explainOptions(const FacadeDataset& dataset, const FilterInputs& inputs)
{
    return explainOptions(dataset, inputs.orientationText, criteriaFromInputs(inputs));
}

const OptionExplanation& Explanation::of(int option) const
{
    // The binary search needs the options ascending, the order in which explainOptions takes them
    // from the dataset.
    const auto found = std::lower_bound(options.begin(), options.end(), option,
                                        [](const OptionExplanation& e, int number) { return e.option < number; });
    if (found == options.end() || found->option != option)
        throw std::out_of_range("no explanation of option " + std::to_string(option));
    return *found;
}

bool isNearMiss(const OptionExplanation& option, double withinPercent)
{
    if (option.failures.size() != 1)
        return false;
    const Failure& only = option.failures.front();
    // A threshold of 0 leaves no relative shortfall, so missing it is never near. The limit is
    // inclusive: 4.2 per cent over is near at 4.2 or 5, but not at 4.
    return isNumeric(only.criterion) && only.relative && *only.relative <= withinPercent;
}

OptionStatus optionStatus(const OptionExplanation& option, double withinPercent)
{
    // Settled first because isNearMiss is also false for an option without failures, which would
    // then count as failing.
    if (option.passes())
        return OptionStatus::Passes;
    return isNearMiss(option, withinPercent) ? OptionStatus::NearMiss : OptionStatus::Fails;
}

std::string_view statusText(OptionStatus status)
{
    switch (status) {
    case OptionStatus::Passes: return "passes";
    case OptionStatus::NearMiss: return "near miss";
    case OptionStatus::Fails: return "fails";
    }
    return "";
}

std::vector<int> nearMisses(const Explanation& explanation, double withinPercent)
{
    std::vector<const OptionExplanation*> misses;
    for (const OptionExplanation& option : explanation.options) {
        if (isNearMiss(option, withinPercent))
            misses.push_back(&option);
    }
    std::sort(misses.begin(), misses.end(), [](const OptionExplanation* a, const OptionExplanation* b) {
        // Both values exist, since isNearMiss admits only options with a single failure and a
        // relative shortfall. Ties go by option number because std::sort keeps no order among
        // equals.
        const double ra = *a->failures.front().relative;
        const double rb = *b->failures.front().relative;
        return ra != rb ? ra < rb : a->option < b->option;
    });
    std::vector<int> numbers;
    for (const OptionExplanation* miss : misses)
        numbers.push_back(miss->option);
    return numbers;
}

std::vector<CriterionImpact> criterionImpact(const Explanation& explanation)
{
    std::vector<CriterionImpact> impact;
    for (FilterCriterion criterion : explanation.ticked)
        impact.push_back({criterion, std::nullopt, 0, 0});
    for (const Bound& bound : explanation.bounds)
        impact.push_back({FilterCriterion::Bound, bound, 0, 0});
    for (CriterionImpact& entry : impact) {
        for (const OptionExplanation& option : explanation.options) {
            // Failures of different bounds share one criterion value, so the bound tells them
            // apart; for a ticked criterion both bounds are empty and compare equal.
            const bool fails = std::any_of(option.failures.begin(), option.failures.end(), [&entry](const Failure& f) {
                return f.criterion == entry.criterion && f.bound == entry.bound;
            });
            // An option failing two criteria adds to excludes for both and to onlyFailure for
            // neither, so the excludes can sum to more than the number of options.
            entry.excludes += fails ? 1 : 0;
            entry.onlyFailure += fails && option.failures.size() == 1 ? 1 : 0;
        }
    }
    return impact;
}

}  // namespace vitrana
