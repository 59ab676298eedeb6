/*
 * Makes whole-life carbon and life-cycle cost available as criteria beside those of the dataset.
 * One function works out both totals for every option on each elevation, another lists the
 * criteria that can be summed over a building, and the last tells whether a set of weights
 * includes a life criterion.
 */
#include "core/appraisal/LifeCriteria.h"

#include "core/appraisal/Appraisal.h"

#include <algorithm>

namespace vitrana {

std::vector<AddedTotal> lifeTotalsByElevation(const FacadeDataset& dataset, const BuildingInputs& building,
                                              const AppraisalInputs& inputs)
{
    const BuildingAppraiser appraiser(dataset, building, inputs);
    const std::span<const int> options = dataset.optionNumbers();
    const std::size_t parts = options.size() * building.elevations.size();
    AddedTotal carbon{criterion(CriterionId::WholeLifeCarbon), {}};
    AddedTotal cost{criterion(CriterionId::LifeCycleCost), {}};
    carbon.parts.reserve(parts);
    cost.parts.reserve(parts);
    for (const Elevation& elevation : building.elevations) {
        // The parts run through all options of one elevation before the next. With three options,
        // the third option on the second elevation is at index 1 × 3 + 2 = 5.
        for (int option : options) {
            const LifeTotals totals = lifeTotals(appraiser.years(), appraiser.terms(option, elevation));
            carbon.parts.push_back(totals.wholeLifeCarbon());
            cost.parts.push_back(totals.lifeCycleCost());
        }
    }
    return {std::move(carbon), std::move(cost)};
}

std::vector<Criterion> buildingCriteriaWithLife(const FacadeDataset& dataset)
{
    std::vector<Criterion> criteria;
    // Criteria that do not add up over a building are left out, and the life criteria always come
    // last.
    for (const Criterion& c : criteriaInUse(dataset)) {
        if (addsUpOverBuilding(c))
            criteria.push_back(c);
    }
    criteria.insert(criteria.end(), LifeCriteria.begin(), LifeCriteria.end());
    return criteria;
}

bool weighsLife(const CriterionWeights& weights)
{
    // Only presence counts, whatever the weight's value, and an empty set gives false.
    return std::ranges::any_of(weights, [](const CriterionWeight& w) { return isLifeCriterionId(w.id); });
}

}  // namespace vitrana
