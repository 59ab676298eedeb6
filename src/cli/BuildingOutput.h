#pragma once

#include "cli/Arguments.h"

#include <ostream>

namespace vitrana::cli {

// building: the systems that pass at every elevation with their totals and
// per-elevation peaks, and the best per elevation, in the invocation's
// format.
void writeBuilding(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv);

}  // namespace vitrana::cli
