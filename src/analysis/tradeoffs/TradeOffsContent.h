#pragma once

#include "core/selection/Explanation.h"
#include "core/selection/ParetoFront.h"

#include <optional>
#include <string>
#include <vector>

namespace vitrana {

// Everything the trade-offs window shows for one reading of the main
// window's inputs: why each option passes or fails, the near misses, each
// ticked criterion's impact, and the front over the criterion charted
// across (the cost) and the one charted up the side: of the options that
// pass, as the command line's pareto takes it, or of all the dataset's
// options.
struct TradeOffsContent {
    const FacadeDataset* dataset = nullptr;
    int orientation = 1;
    Criterion across = criterion(CriterionId::Cost);
    Criterion up = criterion(CriterionId::AnnualTotal);
    double within = 10.0;
    bool frontOfAll = false;
    Explanation explanation;
    std::vector<int> nearMisses;
    std::vector<CriterionImpact> impact;
    ParetoFront front;

    OptionStatus status(int option) const;
    // The criterion across as the window's texts name it: "cost", or
    // another's label in lower case.
    std::string acrossName() const;
    // The option's place on or off the front; nullptr for an option the
    // front was not taken over (one that fails, when it is taken over those
    // that pass).
    const FrontMember* frontMember(int option) const;
    // "Peak cooling 104.2 > 100 (+4.2 %); Has a shading device", or "".
    std::string failuresText(int option) const;
};

// Works the content out, or returns nothing when the orientation text names
// no orientation. An `up` the dataset lacks, or the one charted across,
// gives way to tradeOffsUp's.
std::optional<TradeOffsContent> tradeOffsContent(const FacadeDataset& dataset, const FilterInputs& inputs,
                                                 const Criterion& up, double within, bool frontOfAll = false);

// The figures the table shows and exports: the one charted across first,
// then every other criterion options are ranked by, in the order of those
// in use.
std::vector<Criterion> tradeOffsFigures(const FacadeDataset& dataset);

// The criterion charted across: the cost, or for a dataset without one, the
// first criterion in use that options are ranked by.
Criterion tradeOffsAcross(const FacadeDataset& dataset);

// The criterion charted up the side until the user picks another: the
// annual total, or for a dataset without one, the first figure after the
// one across (that one itself when there is no other).
Criterion tradeOffsUp(const FacadeDataset& dataset);

// The lines that head an exported chart: what is charted and at which
// orientation, over which options the front is taken, the criteria ticked
// with their thresholds as read, and the date given.
std::vector<std::string> exportTitle(const TradeOffsContent& content, const FilterInputs& inputs,
                                     const std::string& date);

// "Peak cooling excludes 21 options, the only failure of 15", one line per
// ticked criterion.
std::string impactText(const std::vector<CriterionImpact>& impact);

}  // namespace vitrana
