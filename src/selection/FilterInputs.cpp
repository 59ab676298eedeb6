/*
 * Turns the filter's boxes and texts into FilterCriteria and runs the filter on them, passing the
 * orientation on as text. An unticked threshold stays empty whatever its text holds, which keeps
 * it apart from a limit of 0.
 */
#include "FilterInputs.h"

#include "LeadingNumber.h"

namespace vitrana {
namespace {

std::optional<double> thresholdIf(bool ticked, const std::string& text)
{
    if (!ticked)
        return std::nullopt;
    return readLeadingNumber(text);
}

}  // namespace

FilterCriteria criteriaFromInputs(const FilterInputs& in)
{
    FilterCriteria criteria;
    criteria.maxPeakHeating = thresholdIf(in.peakHeatingTicked, in.peakHeatingText);
    criteria.maxPeakCooling = thresholdIf(in.peakCoolingTicked, in.peakCoolingText);
    criteria.maxPeakSolar = thresholdIf(in.peakSolarTicked, in.peakSolarText);
    criteria.minDaylightFactor = thresholdIf(in.daylightTicked, in.daylightText);
    criteria.maxCost = thresholdIf(in.costTicked, in.costText);
    // List positions count from 0 and type codes from 1: index 2 becomes type 3, and -1 becomes 0,
    // which is no type's code.
    if (in.glazingTypeTicked)
        criteria.glazingType = in.glazingIndex + 1;
    criteria.withoutShading = in.shadingTicked;
    return criteria;
}

FilterResult runFilter(const FacadeDataset& dataset, const FilterInputs& inputs)
{
    return runFilter(dataset, inputs.orientationText, criteriaFromInputs(inputs));
}

}  // namespace vitrana
