/*
 * Takes the values of the decision flags in two stages. The apply functions run without a dataset:
 * a percentage is checked at once, but objective and sort keys are only stored as text.
 * resolveCriterionKeys then matches the stored keys and the bounds against a dataset's criteria
 * and fills in the objectives, sort criterion and filter bounds. Each function returns the
 * complaint, or nothing on success.
 */
#include "cli/DecisionArguments.h"

#include "cli/CriterionKeys.h"
#include "core/dataset/FileProblem.h"

#include <algorithm>

namespace vitrana::cli {
namespace {

// The criterion a key names, written with hyphens or underscores.
std::optional<Criterion> criterionNamed(const std::vector<Criterion>& criteria, std::string_view key)
{
    return criterionByKey(criteria, hyphenated(key));
}

// What to say of a key that names no criterion of a list: that the
// dataset lacks it, else the one it most likely meant, else every key
// there is.
std::string unknownKey(const std::vector<Criterion>& criteria, std::string_view key, std::span<const Criterion> inUse)
{
    return unknownKeyText("names no criterion ", key, criteria, inUse);
}

std::optional<std::string> resolveObjectives(Invocation& inv, const std::vector<Criterion>& objectives,
                                             std::string_view value, std::span<const Criterion> inUse)
{
    std::vector<Criterion> chosen;
    // The loop runs while start is at most the size, so a trailing comma yields an empty last key
    // that is looked up like the others. For "a,b" the keys start at 0 and 2, and start then
    // becomes 4, past the size of 3.
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        const std::string_view key = value.substr(start, comma - start);
        const std::optional<Criterion> objective = criterionNamed(objectives, key);
        if (!objective)
            return unknownKey(objectives, key, inUse);
        // Compares the criteria found, not the spelling, so a key written once with hyphens and
        // once with underscores counts as a repeat.
        if (std::find(chosen.begin(), chosen.end(), *objective) != chosen.end())
            return "names " + quoted(key) + " twice";
        chosen.push_back(*objective);
        start = comma + 1;
    }
    if (chosen.size() < 2)
        return "needs two or more criteria, separated by commas";
    // Stored only once the whole list is accepted, so a refused list leaves the earlier objectives
    // in place.
    inv.objectives = std::move(chosen);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> applyWithin(Invocation& inv, std::string_view value)
{
    const std::optional<double> percent = parseStrictNumber(value);
    if (!percent || *percent < 0)
        return "is not a percentage of 0 or more";
    inv.within = *percent;
    return std::nullopt;
}

std::optional<std::string> applyObjectives(Invocation& inv, std::string_view value)
{
    inv.objectiveKeys = std::string(value);
    return std::nullopt;
}

std::optional<std::string> applySort(Invocation& inv, std::string_view value)
{
    inv.sortKey = std::string(value);
    return std::nullopt;
}

std::optional<std::string> resolveCriterionKeys(Invocation& inv, const std::vector<Criterion>& criteria)
{
    const std::vector<Criterion> objectives = rankingCriteria(criteria);
    // Without the flag, the objectives already in the invocation stay as they are.
    if (inv.objectiveKeys) {
        if (std::optional<std::string> error = resolveObjectives(inv, objectives, *inv.objectiveKeys, criteria))
            return "--objectives " + quoted(*inv.objectiveKeys) + " " + *error;
    }
    if (inv.sortKey) {
        inv.sortBy = criterionNamed(objectives, *inv.sortKey);
        if (!inv.sortBy)
            return "--sort " + quoted(*inv.sortKey) + " " + unknownKey(objectives, *inv.sortKey, criteria);
    }
    // Bounds may use any of the criteria, not just the ranking ones. They are appended, so
    // resolving the same invocation twice would add each bound again.
    for (const BoundArgument& given : inv.boundArguments) {
        const std::optional<Criterion> figure = criterionNamed(criteria, given.key);
        if (!figure)
            return given.flag + " " + quoted(given.given) + " " + unknownKey(criteria, given.key, criteria);
        inv.criteria.bounds.push_back({*figure, given.limit, given.threshold});
    }
    return std::nullopt;
}

}  // namespace vitrana::cli
