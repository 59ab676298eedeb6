#pragma once

#include "cli/Arguments.h"

#include <ostream>

namespace vitrana::cli {

// rank: the options that pass the invocation's criteria, best first by its
// weights, and how far each weight may move before first place changes.
void writeRanking(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv);

// what-if: what it would take the invocation's option to pass and, with
// weights, whether and how it could come first.
void writeWhatIf(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv);

}  // namespace vitrana::cli
