#include "DecisionArguments.h"

#include <algorithm>

namespace vitrana::cli {
namespace {

// The criteria the command line can rank by.
const std::vector<Criterion>& objectives()
{
    static const std::vector<Criterion> criteria = rankingCriteria(CriterionCatalogue);
    return criteria;
}

std::string objectiveList()
{
    std::string keys;
    for (const Criterion& c : objectives())
        keys += (keys.empty() ? "" : ", ") + std::string(c.key);
    return keys;
}

std::string unknownObjective(std::string_view key)
{
    return "names no criterion " + quoted(key) + "; use " + objectiveList();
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
    std::vector<Criterion> chosen;
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        const std::string_view key = value.substr(start, comma - start);
        const std::optional<Criterion> objective = criterionByKey(objectives(), key);
        if (!objective)
            return unknownObjective(key);
        if (std::find(chosen.begin(), chosen.end(), *objective) != chosen.end())
            return "names " + quoted(key) + " twice";
        chosen.push_back(*objective);
        start = comma + 1;
    }
    if (chosen.size() < 2)
        return "needs two or more criteria, separated by commas";
    inv.objectives = std::move(chosen);
    return std::nullopt;
}

std::optional<std::string> applySort(Invocation& inv, std::string_view value)
{
    inv.sortBy = criterionByKey(objectives(), value);
    if (!inv.sortBy)
        return unknownObjective(value);
    return std::nullopt;
}

}  // namespace vitrana::cli
