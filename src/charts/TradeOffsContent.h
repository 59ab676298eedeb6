#pragma once

#include "Explanation.h"
#include "ParetoFront.h"

#include <optional>
#include <string>
#include <vector>

namespace vitrana {

// Everything the trade-offs window shows for one reading of the main
// window's inputs: why each option passes or fails, the near misses, each
// ticked criterion's impact, and the front of all 37 options over cost and
// the criterion charted up the side.
struct TradeOffsContent {
    int orientation = 1;
    Objective up = Objective::AnnualTotal;
    double within = 10.0;
    Explanation explanation;
    std::vector<int> nearMisses;
    std::vector<CriterionImpact> impact;
    ParetoFront front;

    OptionStatus status(int option) const;
    const FrontMember& frontMember(int option) const;
    // "Peak cooling 104.2 > 100 (+4.2 %); Has a shading device", or "".
    std::string failuresText(int option) const;
};

// Works the content out, or returns nothing when the orientation text names
// no orientation.
std::optional<TradeOffsContent> tradeOffsContent(const FacadeDataset& dataset, const FilterInputs& inputs, Objective up,
                                                 double within);

// "Peak cooling excludes 21 options, the only failure of 15", one line per
// ticked criterion.
std::string impactText(const std::vector<CriterionImpact>& impact);

}  // namespace vitrana
