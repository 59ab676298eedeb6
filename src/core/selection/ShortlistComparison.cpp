/*
 * Builds the side-by-side comparison of chosen options and the axes of a radar chart. The filter
 * is explained once per comparison; each criterion then draws its values, benchmark differences
 * and shortfalls from the dataset and that explanation, and failures without a figure are gathered
 * per option. The radar functions don't use the filter: they span all the dataset's options, so an
 * axis doesn't depend on which options are compared.
 */
#include "core/selection/ShortlistComparison.h"

#include "core/selection/Explanation.h"
#include "core/selection/NumberText.h"

#include <algorithm>

namespace vitrana {
namespace {

bool isBetter(const Criterion& criterion, double a, double b) { return criterion.lowerIsBetter() ? a < b : a > b; }

std::vector<bool> bestOf(const Criterion& criterion, const std::vector<double>& values)
{
    std::vector<bool> best;
    if (values.empty())
        return best;
    // With isBetter as the ordering, the minimum is the best value, whichever direction the
    // criterion prefers.
    const double top =
        *std::ranges::min_element(values, [&criterion](double a, double b) { return isBetter(criterion, a, b); });
    // Exact equality is enough because top is one of these values: 5, 3, 3 with lower better gives
    // false, true, true.
    for (double value : values)
        best.push_back(value == top);
    return best;
}

// The ticked threshold and the bounds of a run that hold the criterion.
std::vector<Bound> rulesOn(const Criterion& figure, const FilterCriteria& criteria)
{
    std::vector<Bound> rules;
    // Thresholds pair with ThresholdCriteria by index, so both must keep the same order; an empty
    // threshold adds no rule.
    for (std::size_t i = 0; i < criteria.thresholds.size(); ++i) {
        const Criterion& thresholdFigure = ThresholdCriteria[i].criterion();
        if (criteria.thresholds[i] && thresholdFigure == figure)
            rules.push_back({thresholdFigure, limitOf(thresholdFigure), *criteria.thresholds[i]});
    }
    for (const Bound& bound : criteria.bounds) {
        if (bound.figure == figure)
            rules.push_back(bound);
    }
    return rules;
}

// The largest shortfall of the option's failures on the criterion.
std::optional<double> shortfallOn(const Criterion& figure, const OptionExplanation& option)
{
    std::optional<double> largest;
    for (const Failure& failure : option.failures) {
        // isNumeric is tested first so that brokenBound is asked only about numeric failures. The
        // first match seeds the maximum with its own shortfall, so shortfalls of 2 and then 5 give
        // 5.
        if (isNumeric(failure.criterion) && brokenBound(failure).figure == figure)
            largest = std::max(largest.value_or(failure.shortfall), failure.shortfall);
    }
    return largest;
}

ComparedCriterion compareOn(const FacadeDataset& dataset, const Criterion& figure, const ShortlistComparison& base,
                            const Explanation& explanation, const FilterCriteria& criteria)
{
    ComparedCriterion row{figure, {}, {}, {}, rulesOn(figure, criteria), {}};
    const double benchmark = figure.valueOf(dataset, base.benchmark, base.orientation);
    for (int option : base.options) {
        const double value = figure.valueOf(dataset, option, base.orientation);
        row.values.push_back(value);
        row.differences.push_back(roundedDifference(value, benchmark));
        row.shortfalls.push_back(shortfallOn(figure, explanation.of(option)));
    }
    row.best = bestOf(figure, row.values);
    return row;
}

}  // namespace

ShortlistComparison compareOptions(const FacadeDataset& dataset, const std::vector<int>& options, int orientation,
                                   const FilterCriteria& criteria)
{
    // Orientation, options and benchmark must be set before the loop below, because compareOn
    // reads them from this half-built comparison.
    ShortlistComparison comparison{orientation, options, dataset.benchmarkOption(), {}, {}, {}};
    const Explanation explanation = explainOptions(dataset, orientationName(orientation), criteria);
    for (const Criterion& figure : criteriaInUse(dataset))
        comparison.criteria.push_back(compareOn(dataset, figure, comparison, explanation, criteria));
    for (int option : options) {
        const OptionExplanation& explained = explanation.of(option);
        comparison.passes.push_back(explained.passes());
        std::vector<FilterCriterion> others;
        for (const Failure& failure : explained.failures) {
            if (!isNumeric(failure.criterion))
                others.push_back(failure.criterion);
        }
        // Added even when empty, so that the index still matches the option's.
        comparison.otherFailures.push_back(std::move(others));
    }
    return comparison;
}

std::array<double, OrientationCount> acrossOrientations(const FacadeDataset& dataset, const Criterion& criterion,
                                                        int option)
{
    std::array<double, OrientationCount> values{};
    for (int orientation = 1; orientation <= OrientationCount; ++orientation)
        values[static_cast<std::size_t>(orientation - 1)] = criterion.valueOf(dataset, option, orientation);
    return values;
}

std::vector<RadarAxis> radarAxes(const FacadeDataset& dataset, int orientation)
{
    std::vector<RadarAxis> axes;
    for (const Criterion& figure : rankingCriteria(criteriaInUse(dataset))) {
        RadarAxis axis{figure, 0.0, 0.0};
        // The first option seeds both ends; otherwise the initial 0 would count as a figure and
        // stay the best wherever lower is better.
        bool first = true;
        for (int option : dataset.optionNumbers()) {
            const double value = figure.valueOf(dataset, option, orientation);
            if (first || isBetter(figure, axis.worst, value))
                axis.worst = value;
            if (first || isBetter(figure, value, axis.best))
                axis.best = value;
            first = false;
        }
        axes.push_back(axis);
    }
    return axes;
}

double radarPosition(const RadarAxis& axis, double value)
{
    // Equal ends would make the division below 0/0.
    if (axis.best == axis.worst)
        return 1.0;
    // The signs cancel where lower is better: worst 35, best 20 and value 23 give -12 / -15 = 0.8.
    return (value - axis.worst) / (axis.best - axis.worst);
}

}  // namespace vitrana
