#pragma once

#include "cli/Arguments.h"

#include "core/selection/Ranking.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vitrana::cli {

// rank: the options that pass the invocation's criteria, best first by its
// weights, and how far each weight may move before first place changes.
void writeRanking(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv);

// {"cost": 2, "annual_total": 1}: one value per weight, by field name.
std::string jsonByCriterion(const FacadeDataset& d, const CriterionWeights& weights, const std::vector<double>& values);
std::vector<double> weightValues(const CriterionWeights& weights);
// "cost 2, annual-total 1"
std::string weightsText(const FacadeDataset& d, const CriterionWeights& weights);
// One interval as the JSON of rank gives it, `named` writing what is first
// below and above it.
void writeStabilityJson(std::ostream& out, const FacadeDataset& d, const StabilityInterval& s,
                        const std::function<std::string(const std::optional<int>&)>& named);

// "cost 2: Option 12 stays first from 1.2 to 3.5; below, Option 3; above,
// Option 7", `named` naming what is first.
std::string stabilityText(const FacadeDataset& d, const StabilityInterval& s, int first,
                          const std::function<std::string(int)>& named);

// what-if: what it would take the invocation's option to pass and, with
// weights, whether and how it could come first.
void writeWhatIf(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv);

}  // namespace vitrana::cli
