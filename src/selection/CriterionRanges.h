#pragma once

#include "FacadeDataset.h"

#include <array>
#include <string>
#include <string_view>

namespace vitrana {

// The five threshold criteria, in the order the main window lists them.
enum class Criterion { PeakHeating, PeakCooling, PeakSolar, DaylightFactor, Cost };
inline constexpr int CriterionCount = 5;

// Machine-readable criterion names, as the command line and exports use them.
inline constexpr std::array<std::string_view, CriterionCount> CriterionKeys = {"peak_heating", "peak_cooling",
                                                                               "peak_solar", "daylight_factor", "cost"};

struct CriterionRange {
    double min = 0.0;
    double max = 0.0;
};

using CriterionRanges = std::array<CriterionRange, CriterionCount>;

struct RangeText {
    std::string min;
    std::string max;
};

using CriterionRangeTexts = std::array<RangeText, CriterionCount>;

// The lowest and highest value of every criterion over all 37 options at
// one orientation code (1..8). Daylight factor and cost do not depend on it.
CriterionRanges criterionRanges(const FacadeDataset& dataset, int orientation);

// The texts the Min and Max boxes show for those ranges.
CriterionRangeTexts criterionRangeTexts(const CriterionRanges& ranges, std::string_view decimalSeparator);

}  // namespace vitrana
