#pragma once

#include "cli/Arguments.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana::cli {

// A flag of the building command's appraisal: its name, its value's name
// (empty when it takes none), its help as the help shows it (see Flag) and
// what it does with its value (the complaint, or nothing when taken). Each
// of them asks for the appraisal.
struct AppraisalFlag {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    std::optional<std::string> (*apply)(Invocation& inv, std::string_view value);
};
const std::vector<AppraisalFlag>& appraisalFlags();

// --by of a total over the building's life: sets it and asks for the
// appraisal; nothing when the value names none.
bool applyLifeMeasureBy(Invocation& inv, std::string_view value);
// The keys of the life totals, "whole-life-carbon" and "life-cycle-cost".
std::string_view lifeMeasureKey(LifeMeasure measure);

// The inputs of a project's appraisal the command line did not give, and
// its order by a life total unless --by was given.
void applyProjectAppraisal(Invocation& inv, const AppraisalInputs& project);

}  // namespace vitrana::cli
