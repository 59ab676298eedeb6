#pragma once

#include "core/project/Project.h"

namespace vitrana {

// The project's weights of the criteria a dataset has, as a ranking over
// it takes them: the built-in criteria's in the project's order, then those
// of the dataset's own criteria, by their place in the dataset. Weights the
// project keeps of criteria the dataset lacks are left out.
CriterionWeights weightsIn(const Project& project, const FacadeDataset& dataset);

// The project's weights as a ranking of its building takes them: those of
// the dataset's criteria, as weightsIn gives them, then those of the
// building's totals over its life, whatever the dataset.
CriterionWeights buildingWeightsIn(const Project& project, const FacadeDataset& dataset);

// Gives the project a ranking's weights over a dataset: each criterion the
// dataset has weighs what the ranking gives it (nothing when left out);
// the weights the project keeps of criteria the dataset lacks stay.
void setWeightsIn(Project& project, const FacadeDataset& dataset, const CriterionWeights& weights);

}  // namespace vitrana
