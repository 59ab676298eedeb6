/*
 * Finds the options that no other option beats on all objectives together, and orders options by a
 * single objective. Both go through cost, which turns each figure so that lower is better.
 * paretoFront sorts the options and lays their costs out row by row, and paretoFrontOfRows then
 * compares the rows pairwise, in time quadratic in the number of options.
 */
#include "core/selection/ParetoFront.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vitrana {
namespace {

// One worse figure settles it: (1, 5) against (2, 4) dominates in neither direction, while (1, 4)
// dominates (2, 4). Equal rows leave better false.
bool dominates(const double* a, const double* b, std::size_t width)
{
    bool better = false;
    for (std::size_t k = 0; k < width; ++k) {
        if (a[k] > b[k])
            return false;
        better = better || a[k] < b[k];
    }
    return better;
}

double cost(const FacadeDataset& d, const Criterion& objective, int option, int orientation)
{
    const double value = objective.valueOf(d, option, orientation);
    // Negating a higher-is-better figure lets the comparisons treat every objective as a cost.
    return objective.lowerIsBetter() ? value : -value;
}

}  // namespace

const FrontMember& ParetoFront::member(int option) const
{
    // The binary search relies on members being in ascending option number.
    const auto found = std::lower_bound(members.begin(), members.end(), option,
                                        [](const FrontMember& m, int number) { return m.option < number; });
    if (found == members.end() || found->option != option)
        throw std::out_of_range("option " + std::to_string(option) + " is not in the set");
    return *found;
}

ParetoFront paretoFrontOfRows(std::span<const int> options, std::span<const double> costs, std::size_t width)
{
    ParetoFront result;
    result.members.reserve(options.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        FrontMember member{options[i], true, std::nullopt};
        // The search stops at the first dominating row; as options ascend, that is the
        // lowest-numbered one.
        for (std::size_t j = 0; j < options.size() && member.onFront; ++j) {
            if (j != i && dominates(&costs[j * width], &costs[i * width], width)) {
                member.onFront = false;
                member.dominatedBy = options[j];
            }
        }
        if (member.onFront)
            result.front.push_back(member.option);
        result.members.push_back(member);
    }
    return result;
}

ParetoFront paretoFront(const FacadeDataset& dataset, int orientation, std::span<const Criterion> objectives,
                        std::vector<int> options)
{
    std::sort(options.begin(), options.end());
    // Removing repeats relies on the sort above and gives paretoFrontOfRows the distinct options
    // it requires.
    options.erase(std::unique(options.begin(), options.end()), options.end());
    std::vector<double> costs;
    costs.reserve(options.size() * objectives.size());
    for (int option : options) {
        for (const Criterion& objective : objectives)
            costs.push_back(cost(dataset, objective, option, orientation));
    }
    return paretoFrontOfRows(options, costs, objectives.size());
}

std::vector<int> sortedBest(const FacadeDataset& dataset, const Criterion& objective, int orientation,
                            std::vector<int> options)
{
    std::sort(options.begin(), options.end(), [&](int a, int b) {
        const double ca = cost(dataset, objective, a, orientation);
        const double cb = cost(dataset, objective, b, orientation);
        // The option number breaks ties, so the order does not depend on how the input was
        // arranged.
        return ca != cb ? ca < cb : a < b;
    });
    return options;
}

}  // namespace vitrana
