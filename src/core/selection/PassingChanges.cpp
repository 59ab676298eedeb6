#include "core/selection/PassingChanges.h"

#include "core/selection/FilterRules.h"

#include <algorithm>

namespace vitrana {
namespace {

bool sameRule(const Failure& a, const Failure& b) { return a.criterion == b.criterion && a.bound == b.bound; }

// Whether an option failing now would pass with the failed rule's threshold
// moved to `to`: that rule is all it fails, and it fails it by no more.
bool admittedBy(const OptionExplanation& other, const Failure& rule, double to)
{
    return !other.passes() && std::all_of(other.failures.begin(), other.failures.end(), [&](const Failure& f) {
        return sameRule(f, rule) && !failsThreshold(brokenBound(f).limit, f.value, to);
    });
}

}  // namespace

PassingChanges passingChanges(const Explanation& explanation, int option)
{
    const OptionExplanation& own = explanation.of(option);
    PassingChanges changes{own.passes(), {}};
    for (const Failure& failure : own.failures) {
        if (!isNumeric(failure.criterion))
            continue;
        Relaxation relaxation{failure.criterion, failure.bound, failure.threshold, failure.value, {}};
        for (const OptionExplanation& other : explanation.options) {
            if (other.option != option && admittedBy(other, failure, failure.value))
                relaxation.alsoAdmits.push_back(other.option);
        }
        changes.relaxations.push_back(std::move(relaxation));
    }
    return changes;
}

}  // namespace vitrana
