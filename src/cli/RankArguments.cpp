/*
 * Checks the values given to the weights and option flags, and keeps them in the Invocation for
 * rank and what-if. Weights take two steps: applyWeights splits and checks the text before any
 * dataset is needed, then resolveWeights matches the kept keys to the dataset's criteria, so it
 * has to run second. Both steps return a complaint as text, or nothing on success. The complaints
 * of applyWeights and applyOption are fragments without a subject ("is not an option number"),
 * while the later checks write whole messages that name the flag.
 */
#include "cli/RankArguments.h"

#include "cli/CriterionKeys.h"
#include "core/dataset/FileProblem.h"
#include "core/selection/Ranking.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vitrana::cli {
namespace {

// One KEY=W of the list, added to the weights as given.
std::optional<std::string> addWeight(std::vector<WeightArgument>& weights, std::string_view item)
{
    // The first '=' splits the item, so "cost=2=3" leaves "2=3" to be refused as a number. An
    // empty item has no '=' and is refused here.
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos)
        return "has " + quoted(item) + ", which is not KEY=WEIGHT (as in cost=2)";
    const std::string_view key = item.substr(0, eq);
    const std::optional<double> weight = parseStrictNumber(item.substr(eq + 1));
    if (!weight || *weight < 0)
        return "gives " + quoted(key) + " " + quoted(item.substr(eq + 1)) + ", which is not a weight of 0 or more";
    // Keys are compared in their hyphenated form, so annual_total and annual-total count as the
    // same key given twice.
    if (std::any_of(weights.begin(), weights.end(),
                    [&](const WeightArgument& w) { return hyphenated(w.key) == hyphenated(key); }))
        return "names " + quoted(key) + " twice";
    weights.push_back({std::string(key), *weight});
    return std::nullopt;
}

// A criterion that ranks by its key, with underscores or hyphens, or by the
// field name that JSON answers print ("daylight_factor").
std::optional<Criterion> rankingCriterionNamed(const std::vector<Criterion>& ranking, std::string_view key)
{
    // The key is tried first, in hyphenated form; the field name is then compared exactly as
    // typed.
    if (std::optional<Criterion> c = criterionByKey(ranking, hyphenated(key)))
        return c;
    const auto named = std::find_if(ranking.begin(), ranking.end(), [&](const Criterion& c) { return c.field == key; });
    // The criterion is copied out, so the result outlives `ranking`; resolveWeights passes a
    // temporary list when it tries the life totals.
    return named == ranking.end() ? std::nullopt : std::optional<Criterion>(*named);
}

// What to say of a key that names no criterion of the dataset that ranks:
// the one it most likely meant, else every key there is.
std::string unknownRankingKey(std::string_view key, const std::vector<Criterion>& ranking,
                              const std::vector<Criterion>& inUse)
{
    return unknownKeyText("names no criterion that ranks, ", key, ranking, inUse);
}

}  // namespace

// Nothing is stored in `inv` until the whole list has been accepted, so a refused value leaves it
// unchanged.
std::optional<std::string> applyWeights(Invocation& inv, std::string_view value)
{
    std::vector<WeightArgument> weights;
    double total = 0.0;
    // The `<=` gives the empty item after a trailing comma its own turn: in "cost=2," start
    // becomes 7, the size, and addWeight refuses the empty item. Without a trailing comma, `comma`
    // is the size and start ends one past it, which stops the loop.
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        if (std::optional<std::string> error = addWeight(weights, value.substr(start, comma - start)))
            return error;
        // addWeight has just appended this item, so back() is its weight.
        total += weights.back().weight;
        start = comma + 1;
    }
    // No weight is negative, so a total of 0 means that each of them is 0.
    if (total == 0.0)
        return "weighs every criterion 0; give one a weight above 0";
    // Finite weights can still add up to infinity, as 1e308 and 1e308 do.
    if (!std::isfinite(total))
        return "adds up to more than a number can hold";
    inv.weightsText = std::string(value);
    inv.weightArguments = std::move(weights);
    return std::nullopt;
}

std::optional<std::string> resolveWeights(Invocation& inv, const std::vector<Criterion>& criteria)
{
    // Without --weights, whatever inv.weights already holds is left alone.
    if (!inv.weightsText)
        return std::nullopt;
    const std::vector<Criterion> ranking = rankingCriteria(criteria);
    CriterionWeights weights;
    for (const WeightArgument& given : inv.weightArguments) {
        const std::optional<Criterion> c = rankingCriterionNamed(ranking, given.key);
        // This has to come before the general complaint: a key of a building's life totals is
        // known but does not rank options, so the message points to --building instead of calling
        // the key unknown.
        if (!c && rankingCriterionNamed({LifeCriteria.begin(), LifeCriteria.end()}, given.key))
            return "--weights " + quoted(*inv.weightsText) + " weighs " + quoted(given.key)
                   + ", a total over a building's life: rank the building's systems with --building";
        if (!c)
            return "--weights " + quoted(*inv.weightsText) + " " + unknownRankingKey(given.key, ranking, criteria);
        weights.push_back({criterionId(*c), given.weight});
    }
    inv.weights = std::move(weights);
    return std::nullopt;
}

std::optional<std::string> applyOption(Invocation& inv, std::string_view value)
{
    int number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character it cannot read, so "12x" yields 12 and only the
    // check of `end` refuses it. A number too large for an int sets `ec`. Whether the option
    // exists is left to checkOptionInDataset.
    if (ec != std::errc() || end != value.data() + value.size() || number < 1)
        return "is not an option number";
    inv.option = number;
    return std::nullopt;
}

std::optional<std::string> missingRankFlag(const Invocation& inv)
{
    // A project may bring the weights; that is checked once it is read.
    if (inv.command == Command::Rank && !inv.weightsText && !inv.projectPath)
        return "rank needs --weights KEY=W[,KEY=W...] (see --help)";
    // What-if can do without weights: it then tells only which thresholds would have to move.
    if (inv.command == Command::WhatIf && !inv.option)
        return "what-if needs --option N (see --help)";
    return std::nullopt;
}

std::optional<std::string> checkOptionInDataset(const Invocation& inv, const FacadeDataset& dataset)
{
    // No option given counts as no complaint.
    if (!inv.option || dataset.hasOption(*inv.option))
        return std::nullopt;
    return "--option " + quoted(std::to_string(*inv.option)) + " names no option of the dataset";
}

}  // namespace vitrana::cli
