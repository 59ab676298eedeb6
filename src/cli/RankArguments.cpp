#include "cli/RankArguments.h"

#include "core/dataset/FileProblem.h"
#include "core/selection/Ranking.h"

#include <algorithm>
#include <charconv>

namespace vitrana::cli {
namespace {

std::vector<std::string_view> rankingKeys()
{
    std::vector<std::string_view> keys;
    for (CriterionId id : rankingCriterionIds())
        keys.push_back(criterion(id).key);
    return keys;
}

// A key as the criteria name it: with hyphens where it was written with
// underscores.
std::string hyphenated(std::string_view key)
{
    std::string text(key);
    std::replace(text.begin(), text.end(), '_', '-');
    return text;
}

std::optional<CriterionId> rankingCriterionNamed(std::string_view key)
{
    for (CriterionId id : rankingCriterionIds()) {
        if (criterion(id).key == hyphenated(key))
            return id;
    }
    return std::nullopt;
}

std::string unknownRankingKey(std::string_view key)
{
    const std::vector<std::string_view> keys = rankingKeys();
    const std::string told = "names no criterion that ranks, " + quoted(key);
    if (const std::optional<std::string_view> meant = nearestName(hyphenated(key), keys))
        return told + "; did you mean " + quoted(*meant) + "?";
    std::string all;
    for (std::string_view k : keys)
        all += (all.empty() ? "" : ", ") + std::string(k);
    return told + "; use " + all;
}

// One KEY=W of the list, added to the weights.
std::optional<std::string> addWeight(CriterionWeights& weights, std::string_view item)
{
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos)
        return "has " + quoted(item) + ", which is not KEY=WEIGHT (as in cost=2)";
    const std::string_view key = item.substr(0, eq);
    const std::optional<CriterionId> id = rankingCriterionNamed(key);
    if (!id)
        return unknownRankingKey(key);
    const std::optional<double> weight = parseStrictNumber(item.substr(eq + 1));
    if (!weight || *weight < 0)
        return "gives " + quoted(key) + " " + quoted(item.substr(eq + 1)) + ", which is not a weight of 0 or more";
    if (std::any_of(weights.begin(), weights.end(), [&](const CriterionWeight& w) { return w.id == *id; }))
        return "names " + quoted(key) + " twice";
    weights.push_back({*id, *weight});
    return std::nullopt;
}

}  // namespace

std::optional<std::string> applyWeights(Invocation& inv, std::string_view value)
{
    CriterionWeights weights;
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        if (std::optional<std::string> error = addWeight(weights, value.substr(start, comma - start)))
            return error;
        start = comma + 1;
    }
    if (std::all_of(weights.begin(), weights.end(), [](const CriterionWeight& w) { return w.weight == 0.0; }))
        return "weighs every criterion 0; give one a weight above 0";
    if (!validWeights(weights))
        return "adds up to more than a number can hold";
    inv.weights = std::move(weights);
    return std::nullopt;
}

std::optional<std::string> applyOption(Invocation& inv, std::string_view value)
{
    int number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec != std::errc() || end != value.data() + value.size() || number < 1)
        return "is not an option number";
    inv.option = number;
    return std::nullopt;
}

std::optional<std::string> missingRankFlag(const Invocation& inv)
{
    // A project may bring the weights; that is checked once it is read.
    if (inv.command == Command::Rank && inv.weights.empty() && !inv.projectPath)
        return "rank needs --weights KEY=W[,KEY=W...] (see --help)";
    if (inv.command == Command::WhatIf && !inv.option)
        return "what-if needs --option N (see --help)";
    return std::nullopt;
}

std::optional<std::string> checkOptionInDataset(const Invocation& inv, const FacadeDataset& dataset)
{
    if (!inv.option || dataset.hasOption(*inv.option))
        return std::nullopt;
    return "--option " + quoted(std::to_string(*inv.option)) + " names no option of the dataset";
}

}  // namespace vitrana::cli
