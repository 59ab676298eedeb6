#include "CriterionRanges.h"

#include "NumberText.h"

namespace vitrana {
namespace {

// Running extremes start beyond every figure, at 1000 and 0, and move only
// on a strictly larger or smaller value, so the first option holding an
// extreme supplies it.
template <typename ValueOf> CriterionRange extremes(ValueOf valueOf)
{
    CriterionRange range{1000.0, 0.0};
    for (int option = 1; option <= OptionCount; ++option) {
        const double value = valueOf(option);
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
    return {
        extremes([&](int option) { return d.PeakHeating(option, orientation); }),
        extremes([&](int option) { return d.PeakCooling(option, orientation); }),
        extremes([&](int option) { return d.PeakSolar(option, orientation); }),
        extremes([&](int option) { return d.DaylightFactors(option); }),
        extremes([&](int option) { return static_cast<double>(d.FacCost(option)); }),
    };
}

CriterionRangeTexts criterionRangeTexts(const CriterionRanges& ranges, std::string_view decimalSeparator)
{
    CriterionRangeTexts texts;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        texts[i] = {numberToText(ranges[i].min, decimalSeparator), numberToText(ranges[i].max, decimalSeparator)};
    return texts;
}

}  // namespace vitrana
