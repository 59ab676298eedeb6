/*
 * Finds criteria that an invocation relies on but its dataset lacks, and words the one-line
 * complaint about them. absentCriterionProblem goes through a parsed invocation and stops at the
 * first mismatch, while the key functions also serve callers that could not match a typed key.
 * Some texts are fragments starting with "names", which the caller completes by putting a flag in
 * front. Nothing here changes the invocation or the dataset, and an empty optional means that
 * nothing was found lacking.
 */
#include "cli/CriterionKeys.h"

#include "cli/BuildingRankArguments.h"
#include "core/dataset/FileProblem.h"
#include "core/selection/BuildingAssessment.h"

#include <algorithm>

namespace vitrana::cli {
namespace {

std::string criteriaText(std::span<const Criterion> criteria)
{
    return "its criteria are " + criterionKeyList(criteria);
}

std::optional<std::string> absentThreshold(const Invocation& inv, const FacadeDataset& d,
                                           std::span<const Criterion> criteria)
{
    // The thresholds are matched by position: entry i of the invocation's thresholds belongs to
    // entry i of ThresholdCriteria, so both must keep the same order. A threshold that was not
    // given is skipped.
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        const Criterion& c = ThresholdCriteria[i].criterion();
        if (inv.criteria.thresholds[i] && !datasetHas(d, c))
            return "--" + std::string(c.key) + " " + notInDatasetText(c.key, criteria);
    }
    return std::nullopt;
}

std::optional<std::string> absentProjectWeight(const Invocation& inv, const FacadeDataset& d,
                                               std::span<const Criterion> criteria)
{
    for (const CriterionWeight& w : inv.weights) {
        if (!criterionById(criteria, w.id))
            return "the project weighs " + quoted(criterionIn(d, w.id).key) + ", which is not in this dataset; "
                   + criteriaText(criteria);
    }
    return std::nullopt;
}

}  // namespace

std::string hyphenated(std::string_view key)
{
    std::string text(key);
    std::replace(text.begin(), text.end(), '_', '-');
    return text;
}

bool lacksCatalogueKey(std::span<const Criterion> inUse, std::string_view key)
{
    const std::string hyphens = hyphenated(key);
    // A misspelt key is not in the catalogue either, so it gives false here and is left to the
    // spelling suggestion in unknownKeyText.
    return criterionByKey(CriterionCatalogue, hyphens) && !criterionByKey(inUse, hyphens);
}

std::string notInDatasetText(std::string_view key, std::span<const Criterion> criteria)
{
    return "names " + quoted(key) + ", which is not in this dataset; " + criteriaText(criteria);
}

std::string unknownKeyText(std::string_view told, std::string_view key, std::span<const Criterion> listed,
                           std::span<const Criterion> inUse)
{
    // Comes before the spelling guess, so a correctly written key is not answered with the name of
    // some other criterion.
    if (lacksCatalogueKey(inUse, key))
        return notInDatasetText(key, inUse);
    std::vector<std::string_view> keys;
    for (const Criterion& c : listed)
        keys.push_back(c.key);
    const std::string text = std::string(told) + quoted(key);
    // The guess compares the hyphenated spelling, while the message quotes the key as it was
    // typed.
    if (const std::optional<std::string_view> meant = nearestName(hyphenated(key), keys))
        return text + "; did you mean " + quoted(*meant) + "?";
    return text + "; use " + criterionKeyList(listed);
}

std::optional<std::string> absentCriterionProblem(const Invocation& inv, const FacadeDataset& d)
{
    const std::vector<Criterion> criteria = criteriaInUse(d);
    if (std::optional<std::string> threshold = absentThreshold(inv, d, criteria))
        return threshold;
    if (inv.glazingTypeText && !d.holds(BuiltInFigure::GlazingType))
        return "--glazing-type names a glazing type, which is not in this dataset; " + criteriaText(criteria);
    if (inv.criteria.withoutShading && !d.holds(BuiltInFigure::Shading))
        return "--without-shading names the shading, which is not in this dataset; " + criteriaText(criteria);
    // Weights are held against weighableCriteria rather than the criteria in use, and the
    // complaint lists that same set.
    if (std::optional<std::string> weight = absentProjectWeight(inv, d, weighableCriteria(inv, d)))
        return weight;
    const auto absent = [&criteria](const Criterion& c) { return !criterionByKey(criteria, c.key); };
    if (inv.command == Command::Pareto && std::any_of(inv.objectives.begin(), inv.objectives.end(), absent))
        return "pareto's objectives " + criterionKeyList(inv.objectives)
               + " are not all in this dataset; give --objectives with two or more of "
               + criterionKeyList(rankingCriteria(criteria));
    const std::vector<Criterion> totals = buildingTotalCriteria(d);
    // The same check serves a total chosen with --by and one that came from elsewhere; only the
    // wording differs.
    if (inv.command == Command::Building && !criterionById(totals, inv.building.by))
        return (inv.buildingByGiven ? "--by " : "the building's total ") + quoted(criterionIn(d, inv.building.by).key)
               + " is not in this dataset; give --by with one of " + criterionKeyList(totals);
    return std::nullopt;
}

}  // namespace vitrana::cli
