/*
 * Tries each option number from 1 to OptionCount against the ticked criteria and records the
 * verdict as a flag and, for a pass, also as a list entry. The orientation text is resolved once,
 * before the loop; a run that needs it but cannot resolve it returns before any flag is set.
 */
#include "OptionFilter.h"

#include "CriterionTests.h"
#include "OrientationLookup.h"

namespace vitrana {
namespace {

// An empty limit is an unticked criterion, so no value exceeds it.
bool exceeds(double value, const std::optional<double>& limit) { return limit && failsMaximum(value, *limit); }

bool passesAll(const FacadeDataset& d, int option, const std::optional<int>& orientation, const FilterCriteria& c)
{
    if (c.needsOrientation()) {
        // Holds a value here because runFilter returns early when a peak criterion is ticked
        // without a known orientation; any other caller must check that first.
        const int o = *orientation;
        if (exceeds(d.PeakHeating(option, o), c.maxPeakHeating) || exceeds(d.PeakCooling(option, o), c.maxPeakCooling)
            || exceeds(d.PeakSolar(option, o), c.maxPeakSolar))
            return false;
    }
    if (c.minDaylightFactor && failsMinimum(d.DaylightFactors(option), *c.minDaylightFactor))
        return false;
    if (exceeds(d.FacCost(option), c.maxCost))
        return false;
    if (c.glazingType && failsGlazingType(d.GlzTypes(option), *c.glazingType))
        return false;
    return !(c.withoutShading && failsWithoutShading(d.GlzShding(option)));
}

}  // namespace

// Tests whether each limit is present, not its value, so a ticked limit of 0 still counts.
bool FilterCriteria::needsOrientation() const { return maxPeakHeating || maxPeakCooling || maxPeakSolar; }

std::string resultEntry(int option) { return "Option " + std::to_string(option); }

FilterResult runFilter(const FacadeDataset& dataset, std::string_view orientationText, const FilterCriteria& criteria)
{
    FilterResult result;
    const std::optional<int> orientation = orientationCode(orientationText);
    if (criteria.needsOrientation() && !orientation) {
        result.status = FilterStatus::UnknownOrientation;
        return result;
    }
    result.entries.reserve(OptionCount);
    for (int option = 1; option <= OptionCount; ++option) {
        const bool passed = passesAll(dataset, option, orientation, criteria);
        result.OptionPass.set(option, passed);
        if (passed)
            result.entries.push_back(resultEntry(option));
    }
    return result;
}

}  // namespace vitrana
