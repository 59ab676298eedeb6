#pragma once

#include "cli/Arguments.h"

#include <optional>
#include <string>
#include <string_view>

namespace vitrana::cli {

// The values of the building command's flags. Each returns what is wrong
// with the value, or nothing when it was taken.
std::optional<std::string> applyElevation(Invocation& inv, std::string_view value);
std::optional<std::string> applyBuildingBy(Invocation& inv, std::string_view value);
std::optional<std::string> applyEnergy(Invocation& inv, std::string_view value);

// Turns a --by key that names no built-in total into the dataset's own
// criterion of that key; returns the complaint when it names none that
// adds up.
std::optional<std::string> resolveBuildingBy(Invocation& inv, const FacadeDataset& dataset);

// What is wrong with a building command line as a whole, once every flag
// was read: no elevation.
std::optional<std::string> checkBuilding(const Invocation& inv);

}  // namespace vitrana::cli
