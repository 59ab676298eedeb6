#pragma once

#include "core/dataset/DatasetColumns.h"
#include "core/dataset/FacadeDataset.h"
#include "core/dataset/FileProblem.h"
#include "core/dataset/TextTable.h"

#include <optional>
#include <vector>

namespace vitrana {

// The dataset a file's table holds, checked whole: every option has its
// eight orientations with the same name and the figures that do not vary
// on each; numbers are finite and within their ranges. Each problem joins
// `problems`, with its place; none is made when there is one.
std::optional<FacadeDataset> validateDataset(const TextTable& table, const DatasetColumns& columns,
                                             std::vector<FileProblem>& problems);

}  // namespace vitrana
