#pragma once

#include "cli/Arguments.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vitrana::cli {

// A key as the criteria name it: with hyphens where it was written with
// underscores.
std::string hyphenated(std::string_view key);

// Whether a key, with hyphens or underscores, names a catalogue row that
// is not among the criteria in use with a dataset.
bool lacksCatalogueKey(std::span<const Criterion> inUse, std::string_view key);

// What to say of a catalogue key the dataset lacks: `names "cost", which is
// not in this dataset; its criteria are u-value, g-value`.
std::string notInDatasetText(std::string_view key, std::span<const Criterion> criteria);

// What to say of a key that names none of the listed criteria: that the
// dataset lacks it, else `told` and the key with the one it most likely
// meant, else with every listed key.
std::string unknownKeyText(std::string_view told, std::string_view key, std::span<const Criterion> listed,
                           std::span<const Criterion> inUse);

// The first thing the command line asks of what the dataset lacks: a
// threshold flag, --glazing-type, a shading flag, or a weight or building
// total of the project's; the line names it and the dataset's criteria.
std::optional<std::string> absentCriterionProblem(const Invocation& inv, const FacadeDataset& dataset);

}  // namespace vitrana::cli
