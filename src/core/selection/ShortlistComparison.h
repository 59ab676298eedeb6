#pragma once

#include "core/selection/Criteria.h"
#include "core/selection/FilterRules.h"
#include "core/selection/OptionFilter.h"

#include <array>
#include <optional>
#include <vector>

namespace vitrana {

// One criterion across the compared options at one orientation; every list
// holds one element per option, in the order of the options compared.
struct ComparedCriterion {
    Criterion criterion;
    std::vector<double> values;
    // Whether the option's figure is the best of those compared (all that
    // tie for it are).
    std::vector<bool> best;
    // The figure minus the benchmark option's, rounded to 15 significant
    // digits: negative is lower, whichever way is better.
    std::vector<double> differences;
    // The thresholds the filter holds the figure to: the ticked threshold
    // criterion and any bounds on it, in the filter's order.
    std::vector<Bound> rules;
    // How far the option misses the rules, the largest shortfall of those
    // it fails; empty when it passes them (or there are none).
    std::vector<std::optional<double>> shortfalls;
};

// The compared options side by side at one orientation, judged by one
// filter run's criteria.
struct ShortlistComparison {
    int orientation = 1;
    std::vector<int> options;
    int benchmark = 0;
    // Every criterion in use, in criteriaInUse's order.
    std::vector<ComparedCriterion> criteria;
    // Per option: whether it passes every criterion of the run, glazing
    // type and shading included.
    std::vector<bool> passes;
    // Per option: the criteria it fails that no figure shows (glazing type,
    // shading).
    std::vector<std::vector<FilterCriterion>> otherFailures;
};

// Compares options of the dataset (each once) at an orientation code
// (1..8), against the criteria of a filter run.
ShortlistComparison compareOptions(const FacadeDataset& dataset, const std::vector<int>& options, int orientation,
                                   const FilterCriteria& criteria);

// The figure of an option at each orientation, codes 1 to 8 in order.
std::array<double, OrientationCount> acrossOrientations(const FacadeDataset& dataset, const Criterion& criterion,
                                                        int option);

// One axis of a radar of options: the criterion and the dataset's worst and
// best figure of it at one orientation, over all its options.
struct RadarAxis {
    Criterion criterion;
    double worst = 0.0;
    double best = 0.0;
};

// An axis for every criterion options are ranked by (rankingCriteria of
// those in use), at an orientation code.
std::vector<RadarAxis> radarAxes(const FacadeDataset& dataset, int orientation);

// Where a figure lies on its axis: 0 at the dataset's worst, 1 at its best,
// in proportion between; 1 when every option has the same figure.
double radarPosition(const RadarAxis& axis, double value);

}  // namespace vitrana
