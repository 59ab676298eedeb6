/*
 * Translates between the weights a project stores and the weights a ranking over one dataset uses.
 * A project keeps own criteria by field, while a ranking knows them by an id made from their place
 * in the dataset, so reading turns fields into ids and writing turns ids back into fields. Both
 * directions decide what the dataset has by the same two tests, so the entries a write replaces
 * are the ones a read returns.
 */
#include "core/project/ProjectWeights.h"

#include <algorithm>
#include <iterator>

namespace vitrana {
namespace {

// The place among the dataset's own figures of the one with that field.
std::optional<std::size_t> ownFigureNamed(const FacadeDataset& dataset, std::string_view field)
{
    const std::vector<OwnFigure>& own = dataset.ownFigures();
    const auto found = std::ranges::find(own, field, &OwnFigure::field);
    if (found == own.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - own.begin());
}

bool datasetHasBuiltIn(const FacadeDataset& dataset, CriterionId id)
{
    return !isOwnCriterionId(id) && datasetHas(dataset, criterion(id));
}

}  // namespace

CriterionWeights weightsIn(const Project& project, const FacadeDataset& dataset)
{
    CriterionWeights weights;
    for (const CriterionWeight& w : project.weights) {
        if (datasetHasBuiltIn(dataset, w.id))
            weights.push_back(w);
    }
    for (const OwnCriterionWeight& w : project.ownWeights) {
        // A field found at place 2 becomes ownCriterionId(2), an id that holds for this dataset
        // only.
        if (const std::optional<std::size_t> place = ownFigureNamed(dataset, w.field))
            weights.push_back({ownCriterionId(*place), w.weight});
    }
    return weights;
}

CriterionWeights buildingWeightsIn(const Project& project, const FacadeDataset& dataset)
{
    CriterionWeights weights = weightsIn(project, dataset);
    std::ranges::copy_if(project.weights, std::back_inserter(weights),
                         [](const CriterionWeight& w) { return isLifeCriterionId(w.id); });
    return weights;
}

void setWeightsIn(Project& project, const FacadeDataset& dataset, const CriterionWeights& weights)
{
    // Clearing comes first, so that no criterion keeps its old weight beside the new one.
    std::erase_if(project.weights, [&dataset](const CriterionWeight& w) { return datasetHasBuiltIn(dataset, w.id); });
    std::erase_if(project.ownWeights,
                  [&dataset](const OwnCriterionWeight& w) { return ownFigureNamed(dataset, w.field).has_value(); });
    for (const CriterionWeight& w : weights) {
        if (!isOwnCriterionId(w.id))
            project.weights.push_back(w);
        else
            project.ownWeights.push_back({std::string(criterionIn(dataset, w.id).field), w.weight});
    }
}

}  // namespace vitrana
