/*
 * Translates the main window's raw inputs into the criteria the filter runs on. A threshold
 * without a tick stays empty whatever its box says.
 */
#include "core/selection/FilterInputs.h"

#include "core/selection/LeadingNumber.h"

namespace vitrana {

FilterInputs::FilterInputs()
{
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        thresholds[i].text = ThresholdCriteria[i].defaultText;
}

FilterCriteria criteriaFromInputs(const FilterInputs& in)
{
    FilterCriteria criteria;
    for (std::size_t i = 0; i < in.thresholds.size(); ++i) {
        if (in.thresholds[i].ticked)
            criteria.thresholds[i] = readLeadingNumber(in.thresholds[i].text);
    }
    // The index counts from 0 and the codes from 1: index 2 asks for type 3, and -1 gives 0, which
    // names no type.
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
