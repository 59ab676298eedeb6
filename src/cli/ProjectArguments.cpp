/*
 * Fills in an invocation from a saved project, with what the command line gave winning over it.
 * The dataset is chosen and read first, because merging the weights and the glazing type needs it.
 * An error comes back as text and ends the merging at that point, so the invocation may then be
 * partly filled.
 */
#include "cli/ProjectArguments.h"

#include "cli/AppraisalArguments.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectWeights.h"
#include "core/project/Sha256.h"
#include "core/selection/ThresholdReading.h"

#include <algorithm>
#include <cctype>

namespace vitrana::cli {

std::optional<std::string> projectDatasetFile(const Invocation& inv, const Project& project)
{
    if (inv.datasetPath)
        return inv.datasetPath;
    // No path stands for the built-in dataset.
    if (project.dataset.builtIn)
        return std::nullopt;
    // The invocation must have a project path here, as it is read without a test.
    return projectDatasetPath(*inv.projectPath, project.dataset.path);
}

DatasetFileResult readProjectDataset(const Project& project, const std::string& path, std::ostream& err)
{
    const FileReading reading = readDatasetBytes(path);
    if (!reading.error.empty())
        return {std::nullopt, {unreadableDatasetLine(path, reading.error)}};
    const std::string now = sha256Hex(reading.bytes);
    std::string then = project.dataset.sha256;
    // Lowered for the comparison only, so that a digest saved in capitals still matches; the
    // warning quotes it as saved.
    std::transform(then.begin(), then.end(), then.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // A changed file brings a warning, not an error.
    if (then != now)
        err << "vitrana-cli: the project's dataset " << path << " has changed since the project was saved (SHA-256 "
            << project.dataset.sha256 << " then, " << now << " now); going on with the file as it is\n";
    // Reads the bytes already in memory, so the digest and the dataset come from the same
    // contents.
    return readDatasetText(path, reading.bytes, reading.bytes.capacity());
}

namespace {

// The project's building, unless --elevation gives one; --by and --energy
// given win over its total and prices.
std::optional<std::string> applyProjectBuilding(Invocation& inv, const Project& project)
{
    // Comes before the returns below, so the project's appraisal inputs count even when
    // --elevation replaces its building.
    if (project.appraisal)
        applyProjectAppraisal(inv, *project.appraisal);
    // With elevations given, the project's order, prices and decision are left out along with its
    // building.
    if (!inv.building.elevations.empty())
        return std::nullopt;
    if (!project.building)
        return "the project describes no building; give its elevations with --elevation "
               "NAME:ORIENTATION:FACADE_M2:FLOOR_M2";
    inv.building.elevations = project.building->elevations;
    if (!inv.buildingByGiven) {
        inv.building.by = project.building->by;
        inv.building.byLife = project.building->byLife;
        inv.building.byOwn = project.building->byOwn;
        // Ordering by a figure over the life needs the appraisal, so it is switched on; one
        // already asked for stays on.
        inv.appraisal.asked = inv.appraisal.asked || project.building->byLife.has_value();
    }
    if (!inv.building.energy)
        inv.building.energy = project.building->energy;
    inv.decision = project.decision;
    return std::nullopt;
}

// The project's weights, unless --weights gives some: rank needs some
// above 0, what-if takes them when there are. Ranking the building takes
// those of its totals over the life too.
std::optional<std::string> applyProjectWeights(Invocation& inv, const Project& project, const FacadeDataset& dataset)
{
    if (!inv.weights.empty())
        return std::nullopt;
    inv.weights = inv.rankBuilding ? buildingWeightsIn(project, dataset) : weightsIn(project, dataset);
    const bool someWeigh = std::ranges::any_of(inv.weights, [](const CriterionWeight& w) { return w.weight > 0; });
    if (inv.command == Command::Rank && !someWeigh)
        return "the project weighs no criterion; give --weights KEY=W[,KEY=W...]";
    // Only commands other than rank get here with nothing above 0. Clearing the list makes weights
    // that are all 0 count as none given.
    if (!someWeigh)
        inv.weights.clear();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> applyProject(Invocation& inv, const Project& project, const FacadeDataset& dataset)
{
    if (!inv.orientationGiven) {
        if (std::optional<std::string> error = applyOrientation(inv, project.orientation))
            return "the project's orientation " + quoted(project.orientation) + " " + *error;
    }
    // One index serves the project's thresholds, the invocation's and ThresholdCriteria, so all
    // three must keep the same order.
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        const ThresholdInput& input = project.thresholds[i];
        if (input.ticked && !inv.criteria.thresholds[i])
            inv.criteria.thresholds[i] = readThreshold(input.text).value;
    }
    if (project.glazingTypeTicked && !inv.glazingTypeText) {
        // A type the dataset does not list selects nothing, which no
        // option matches, as in the window.
        const FilterInputs inputs = projectInputs(project, dataset.glazingTypes());
        // The index counts from 0 and the codes from 1, so the first type listed, index 0, becomes
        // code 1.
        inv.criteria.glazingType = inputs.glazingIndex + 1;
    }
    // Either side can switch this on and neither can switch it off.
    inv.criteria.withoutShading = inv.criteria.withoutShading || project.shadingTicked;
    // Must come before the plain rank case below, which would return without the building. Weights
    // go first, so a project that lacks both is told about its weights.
    if (inv.command == Command::Rank && inv.rankBuilding) {
        if (std::optional<std::string> error = applyProjectWeights(inv, project, dataset))
            return error;
        return applyProjectBuilding(inv, project);
    }
    if (inv.command == Command::Rank || inv.command == Command::WhatIf)
        return applyProjectWeights(inv, project, dataset);
    return inv.command == Command::Building ? applyProjectBuilding(inv, project) : std::nullopt;
}

}  // namespace vitrana::cli
