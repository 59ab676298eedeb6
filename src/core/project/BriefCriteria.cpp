/*
 * Turns the briefs of elevations into filter criteria for a dataset. briefCriteria copies a brief
 * into FilterInputs, lets criteriaFromInputs read them, then adds the brief's bounds, matched
 * against the criteria the dataset uses. buildingBriefs does this for the elevations in order,
 * takes the question's criteria where there is no brief, and stops at the first error.
 */
#include "core/project/BriefCriteria.h"

#include "core/project/ProjectFile.h"

#include <algorithm>

namespace vitrana {
namespace {

std::string underscored(std::string_view key)
{
    std::string text(key);
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}

std::optional<Criterion> criterionOfField(const std::vector<Criterion>& criteria, std::string_view key)
{
    // Both names are compared with underscores, so "annual-total" and "annual_total" find the same
    // criterion.
    const auto found = std::find_if(criteria.begin(), criteria.end(),
                                    [&](const Criterion& c) { return underscored(c.field) == underscored(key); });
    return found == criteria.end() ? std::nullopt : std::optional<Criterion>(*found);
}

}  // namespace

BriefReading briefCriteria(const ElevationBrief& brief, const FacadeDataset& dataset)
{
    FilterInputs inputs;
    inputs.thresholds = brief.thresholds;
    inputs.glazingTypeTicked = brief.glazingTypeTicked;
    inputs.shadingTicked = brief.shadingTicked;
    const std::vector<std::string>& types = dataset.glazingTypes();
    const auto type = std::find_if(types.begin(), types.end(), [&brief](const std::string& listed) {
        return sameGlazingType(brief.glazingType, listed);
    });
    // The index counts from 0, so the third type listed gives 2. An empty or unlisted type leaves
    // glazingIndex at its default.
    if (!brief.glazingType.empty() && type != types.end())
        inputs.glazingIndex = static_cast<int>(type - types.begin());
    BriefReading reading{criteriaFromInputs(inputs), {}};
    const std::vector<Criterion> inUse = criteriaInUse(dataset);
    for (const BriefBound& b : brief.bounds) {
        const std::optional<Criterion> c = criterionOfField(inUse, b.key);
        if (!c)
            return {std::nullopt, "a bound on \"" + b.key + "\", which is no criterion of the dataset ("
                                      + criterionKeyList(inUse) + ")"};
        reading.criteria->bounds.push_back({*c, b.limit, b.value});
    }
    return reading;
}

BuildingBriefs buildingBriefs(const BuildingInputs& building, const FilterCriteria& question,
                              const FacadeDataset& dataset)
{
    BuildingBriefs briefs;
    for (const Elevation& e : building.elevations) {
        if (!e.brief) {
            briefs.criteria.push_back(question);
            continue;
        }
        BriefReading reading = briefCriteria(*e.brief, dataset);
        // The criteria gathered so far are dropped, so a shorter list that no longer lines up with
        // the elevations is not returned.
        if (!reading.criteria)
            return {{}, "the brief of elevation \"" + e.name + "\" has " + reading.error};
        briefs.criteria.push_back(std::move(*reading.criteria));
    }
    return briefs;
}

}  // namespace vitrana
