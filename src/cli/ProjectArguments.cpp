#include "ProjectArguments.h"

#include "ProjectFile.h"
#include "ThresholdReading.h"

namespace vitrana::cli {

std::optional<std::string> projectDatasetFile(const Invocation& inv, const Project& project)
{
    if (inv.datasetPath)
        return inv.datasetPath;
    if (project.dataset.builtIn)
        return std::nullopt;
    return projectDatasetPath(*inv.projectPath, project.dataset.path);
}

std::optional<std::string> applyProject(Invocation& inv, const Project& project,
                                        const std::vector<std::string>& glazingTypes)
{
    if (!inv.orientationGiven) {
        if (std::optional<std::string> error = applyOrientation(inv, project.orientation))
            return "the project's orientation " + quoted(project.orientation) + " " + *error;
    }
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        const ThresholdInput& input = project.thresholds[i];
        if (input.ticked && !inv.criteria.thresholds[i])
            inv.criteria.thresholds[i] = readThreshold(input.text).value;
    }
    if (project.glazingTypeTicked && !inv.glazingTypeText) {
        // A type the dataset does not list selects nothing, which no
        // option matches, as in the window.
        const FilterInputs inputs = projectInputs(project, glazingTypes);
        inv.criteria.glazingType = inputs.glazingIndex + 1;
    }
    inv.criteria.withoutShading = inv.criteria.withoutShading || project.shadingTicked;
    return std::nullopt;
}

}  // namespace vitrana::cli
