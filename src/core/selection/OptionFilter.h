#pragma once

#include "core/selection/Criteria.h"
#include "core/selection/FilterCriterion.h"
#include "core/selection/PassFlags.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

// The ticked criteria of one filter run; an empty optional is an unticked
// criterion. A criterion where lower is better fails above its limit, the
// daylight factor below its minimum; a value equal to its threshold passes.
struct FilterCriteria {
    // One per threshold criterion, in ThresholdCriteria's order.
    std::array<std::optional<double>, ThresholdCount> thresholds;
    // Position in the dataset's glazing types, from 1; 0 (nothing
    // selected) matches no option.
    std::optional<int> glazingType;
    bool withoutShading = false;
    // Further thresholds on any criterion in use, each on the side it
    // names, applied after the criteria above; the main window has none.
    std::vector<Bound> bounds;

    bool operator==(const FilterCriteria&) const = default;

    std::optional<double>& threshold(CriterionId id) { return thresholds[thresholdPosition(id)]; }
    const std::optional<double>& threshold(CriterionId id) const { return thresholds[thresholdPosition(id)]; }
    // Whether a criterion or bound that varies with orientation is ticked,
    // which needs an orientation code.
    bool needsOrientation() const;
};

enum class FilterStatus {
    Done,
    // A peak criterion is ticked but the orientation text names no
    // orientation: the run was refused and changed nothing.
    UnknownOrientation,
};

struct FilterResult {
    FilterStatus status = FilterStatus::Done;
    PassFlags OptionPass;
    // "Option N" for each passing option, in ascending option number.
    std::vector<std::string> entries;
};

// Runs the option filter for the orientation named by the text.
FilterResult runFilter(const FacadeDataset& dataset, std::string_view orientationText, const FilterCriteria& criteria);

// The result entry of an option: "Option " and its number.
std::string resultEntry(int option);
// The file name of an option's summary report: its result entry and ".pdf".
std::string summaryReportName(int option);

}  // namespace vitrana
