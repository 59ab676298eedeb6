#pragma once

#include "cli/Arguments.h"

#include <optional>
#include <string>
#include <string_view>

namespace vitrana::cli {

// The values of explain's, pareto's and options' decision flags. Each returns
// what is wrong with the value, or nothing when it was taken.
std::optional<std::string> applyWithin(Invocation& inv, std::string_view value);
std::optional<std::string> applyObjectives(Invocation& inv, std::string_view value);
std::optional<std::string> applySort(Invocation& inv, std::string_view value);

}  // namespace vitrana::cli
