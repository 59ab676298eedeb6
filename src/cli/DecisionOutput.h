#pragma once

#include "cli/Arguments.h"

#include <ostream>

namespace vitrana::cli {

// explain: every option's failures, the near misses and each ticked
// criterion's impact, in the invocation's format.
void writeExplanation(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv);

// pareto: the front of the options that pass the invocation's criteria.
void writePareto(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv);

}  // namespace vitrana::cli
