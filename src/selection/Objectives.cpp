/*
 * Finds an objective by its key and reads an objective's figure for one option from the dataset.
 */
#include "Objectives.h"

namespace vitrana {

std::optional<Objective> objectiveNamed(std::string_view key)
{
    for (std::size_t i = 0; i < ObjectiveKeys.size(); ++i) {
        // The index becomes the enum value, so ObjectiveKeys must keep the order of the
        // enumerators.
        if (ObjectiveKeys[i] == key)
            return static_cast<Objective>(i);
    }
    return std::nullopt;
}

double objectiveValue(const FacadeDataset& d, Objective objective, int option, int o)
{
    switch (objective) {
    case Objective::PeakHeating: return d.PeakHeating(option, o);
    case Objective::PeakCooling: return d.PeakCooling(option, o);
    case Objective::PeakSolar: return d.PeakSolar(option, o);
    case Objective::AnnualHeating: return d.AnnualHeating(option, o);
    case Objective::AnnualCooling: return d.AnnualCooling(option, o);
    case Objective::AnnualTotal: return d.AnnualHeating(option, o) + d.AnnualCooling(option, o);
    // Daylight and cost do not vary with orientation, so o is ignored.
    case Objective::Daylight: return d.DaylightFactors(option);
    case Objective::Cost: return d.FacCost(option);
    }
    return 0.0;
}

}  // namespace vitrana
