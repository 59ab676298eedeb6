#include "core/selection/CriterionRanges.h"

#include "core/selection/NumberText.h"

namespace vitrana {
namespace {

// Running extremes start at the first option's figure and move only on a
// strictly larger or smaller value, so the first option holding an extreme
// supplies it. (Seeds of 1000 and 0 would give the same for figures between
// them, as the compiled-in ones are, but a wrong range for any other.)
CriterionRange extremes(const FacadeDataset& d, const Criterion& criterion, int orientation)
{
    const double first = criterion.valueOf(d, d.optionNumbers().front(), orientation);
    CriterionRange range{first, first};
    for (int option : d.optionNumbers()) {
        const double value = criterion.valueOf(d, option, orientation);
        if (value > range.max)
            range.max = value;
        if (value < range.min)
            range.min = value;
    }
    return range;
}

}  // namespace

CriterionRanges criterionRanges(const FacadeDataset& d, int orientation)
{
    CriterionRanges ranges;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        ranges[i] = extremes(d, ThresholdCriteria[i].criterion(), orientation);
    return ranges;
}

CriterionRangeTexts criterionRangeTexts(const CriterionRanges& ranges, std::string_view decimalSeparator)
{
    CriterionRangeTexts texts;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        texts[i] = {numberToText(ranges[i].min, decimalSeparator), numberToText(ranges[i].max, decimalSeparator)};
    return texts;
}

}  // namespace vitrana
