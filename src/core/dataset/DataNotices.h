#pragma once

#include <string>

namespace vitrana {

// The two notices on the limits of the data, shown on the splash window and
// at the foot of every summary report. The first names the number of
// options; the second has two blanks between its sentences.
inline std::string firstNotice(int optionCount)
{
    return "1. The Vitrana interrogates pre-calculated data based on " + std::to_string(optionCount)
           + " glazed façade options only, and therefore does not represent all systems available in the market.";
}
inline constexpr const char* SecondNotice =
    "2. All quoted cost figures are calculated based on 1Q/2004 South East England numbers, and all quoted cost "
    "indices are referenced to the cost of the Benchmark Façade.  The cost figures and indices are only indicative, "
    "and are quoted for the sole purpose of façade system comparisons.  Thus, they should not be used as definitive "
    "costs in any subsequent calculation or analysis.";

}  // namespace vitrana
