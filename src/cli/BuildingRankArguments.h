#pragma once

#include "cli/Arguments.h"

#include <optional>
#include <string>
#include <string_view>

namespace vitrana::cli {

// rank's --building and --candidates. Each returns what is wrong with the
// value, or nothing when it was taken.
std::optional<std::string> applyRankBuilding(Invocation& inv, std::string_view value);
std::optional<std::string> applyCandidates(Invocation& inv, std::string_view value);
// --can-win N[,N...]: a system by its options, one per elevation.
std::optional<std::string> applyCanWin(Invocation& inv, std::string_view value);

// The criteria --weights may name: those in use, and for rank --building
// the totals over the building's life as well.
std::vector<Criterion> weighableCriteria(const Invocation& inv, const FacadeDataset& dataset);

// What is wrong with a rank command line as a whole as far as --building
// goes: the building's or the appraisal's flags without it, an
// orientation, CSV or no building with it.
std::optional<std::string> checkRankBuilding(const Invocation& inv);

// With the dataset and the project applied, for rank --building and
// building: a weight on a criterion that does not add up over a building,
// or an elevation's brief that the dataset cannot read, or a --can-win
// system that is none of the building's; else resolves each elevation's
// criteria into inv.briefs (and one number of --can-win into one per
// elevation).
std::optional<std::string> resolveBuildingBriefs(Invocation& inv, const FacadeDataset& dataset);

}  // namespace vitrana::cli
