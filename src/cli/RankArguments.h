#pragma once

#include "cli/Arguments.h"

#include <optional>
#include <string>
#include <string_view>

namespace vitrana::cli {

// The values of rank's and what-if's flags. Each returns what is wrong with
// the value, or nothing when it was taken.
std::optional<std::string> applyWeights(Invocation& inv, std::string_view value);
std::optional<std::string> applyOption(Invocation& inv, std::string_view value);

// Turns the keys of --weights into the dataset's criteria that rank, in
// the order given; returns the complaint when a key names none.
std::optional<std::string> resolveWeights(Invocation& inv, const std::vector<Criterion>& criteria);

// What rank (--weights) or what-if (--option) needs and was not given.
std::optional<std::string> missingRankFlag(const Invocation& inv);

// Whether what-if's option is one of the dataset's.
std::optional<std::string> checkOptionInDataset(const Invocation& inv, const FacadeDataset& dataset);

}  // namespace vitrana::cli
