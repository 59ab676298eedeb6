#pragma once

#include "core/appraisal/AppraisalInputs.h"
#include "core/selection/BuildingFigures.h"
#include "core/selection/CriterionWeights.h"

#include <vector>

namespace vitrana {

// The whole-life carbon (kgCO2e) and life-cycle cost (£ in present value)
// of every option at every elevation of a building under an appraisal's
// inputs, in LifeCriteria's order: the totals a building's figures gain
// when its systems are ranked, sorted and bounded over the life as well.
// The building and inputs as BuildingAppraiser takes them.
std::vector<AddedTotal> lifeTotalsByElevation(const FacadeDataset& dataset, const BuildingInputs& building,
                                              const AppraisalInputs& inputs);

// The criteria a building's weights may name once the systems are
// appraised: those of the dataset that add up over a building, then the
// life totals.
std::vector<Criterion> buildingCriteriaWithLife(const FacadeDataset& dataset);

// Whether weights name a life total, which asks for the appraisal.
bool weighsLife(const CriterionWeights& weights);

}  // namespace vitrana
