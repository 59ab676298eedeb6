/*
 * Works out the answers of rank and what-if and writes them as text, CSV or JSON. writeRanking
 * filters the options, ranks those that pass and hands the Ranking to one writer per format;
 * writeWhatIf does the same with a WhatIf. The writers only lay out and round: given weights are
 * printed in their shortest form, computed scores and interval ends are first rounded to 15
 * significant digits. The orientation and the weights in the Invocation have to be resolved before
 * either is called, and what-if needs its option set.
 */
#include "cli/RankOutput.h"

#include "cli/Records.h"
#include "core/selection/NumberText.h"
#include "core/selection/PassingChanges.h"
#include "core/selection/WinningWeights.h"

#include <algorithm>
#include <functional>

namespace vitrana::cli {
namespace {

// Used as `named` for JSON, where an interval end that no option takes over is null.
std::string optionalOption(const std::optional<int>& option) { return option ? std::to_string(*option) : "null"; }

}  // namespace

// {"cost": 2, "annual_total": 1}: one value per weight, by field name.
std::string jsonByCriterion(const FacadeDataset& d, const CriterionWeights& weights, const std::vector<double>& values)
{
    // Weights and values are paired by position, so `values` needs an entry for each weight, in
    // the same order.
    std::string text = "{";
    for (std::size_t i = 0; i < weights.size(); ++i)
        text +=
            (i ? ", " : "") + jsonString(criterionIn(d, weights[i].id).field) + ": " + shortestNumberText(values[i]);
    return text + "}";
}

namespace {

// Computed figures, each rounded to 15 significant digits.
std::vector<double> roundedFigures(std::vector<double> values)
{
    // `values` is the function's own copy, so the ranking keeps its unrounded figures.
    for (double& v : values)
        v = roundedFigure(v);
    return values;
}

std::string numberList(const std::vector<int>& numbers)
{
    std::string text = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i ? ", " : "") + std::to_string(numbers[i]);
    return text + "]";
}

}  // namespace

// Lets jsonByCriterion print the weights themselves as its values.
std::vector<double> weightValues(const CriterionWeights& weights)
{
    std::vector<double> values;
    for (const CriterionWeight& w : weights)
        values.push_back(w.weight);
    return values;
}

// What `named` returns goes in as it stands, so it has to be valid JSON, quotes included where it
// is a string. An interval without an upper end has "high": null, which stabilityText words as
// "any height".
void writeStabilityJson(std::ostream& out, const FacadeDataset& d, const StabilityInterval& s,
                        const std::function<std::string(const std::optional<int>&)>& named)
{
    out << "{\"criterion\": " << jsonString(criterionIn(d, s.criterion).key)
        << ", \"weight\": " << shortestNumberText(s.weight) << ", \"low\": " << roundedFigureText(s.low)
        << ", \"high\": " << (s.high ? roundedFigureText(*s.high) : "null") << ", \"below\": " << named(s.below)
        << ", \"above\": " << named(s.above) << '}';
}

// "cost 2, annual-total 1"
std::string weightsText(const FacadeDataset& d, const CriterionWeights& weights)
{
    std::string text;
    for (const CriterionWeight& w : weights)
        text += (text.empty() ? "" : ", ") + std::string(criterionIn(d, w.id).key) + " " + shortestNumberText(w.weight);
    return text;
}

// `first` is passed in because the text names the present leader, while the interval is read only
// for those that take over. A side where nothing takes over is left out: with no upper end and
// nothing above, the line reads "cost 2: Option 12 stays first from 1.2 to any height; below,
// Option 3".
std::string stabilityText(const FacadeDataset& d, const StabilityInterval& s, int first,
                          const std::function<std::string(int)>& named)
{
    std::string text = std::string(criterionIn(d, s.criterion).key) + " " + shortestNumberText(s.weight) + ": "
                       + named(first) + " stays first from " + roundedFigureText(s.low) + " to "
                       + (s.high ? roundedFigureText(*s.high) : "any height");
    if (s.below)
        text += "; below, " + named(*s.below);
    if (s.above)
        text += "; above, " + named(*s.above);
    return text;
}

namespace {

std::string entryList(const std::vector<int>& options)
{
    std::string text;
    for (int option : options)
        text += (text.empty() ? "" : ", ") + resultEntry(option);
    return text;
}

// The filter takes the orientation by name, while RankingFigures takes inv.orientationCode; both
// have to stand for the same orientation, or options would be filtered by one and ranked by
// another.
std::vector<int> passingOptions(const FacadeDataset& d, const Invocation& inv)
{
    return runFilter(d, inv.orientation, inv.criteria).OptionPass.passingOptions();
}

void writeRankingJson(std::ostream& out, const FacadeDataset& d, const Ranking& r, const Invocation& inv)
{
    out << "{\n  \"orientation\": " << jsonString(inv.orientation)
        << ",\n  \"weights\": " << jsonByCriterion(d, r.weights, weightValues(r.weights)) << ",\n  \"options\": [";
    for (const RankedOption& o : r.options) {
        // The rank decides the separator: only the option of rank 1 goes without a comma, so this
        // needs the options in rank order with a single rank 1.
        out << (o.rank > 1 ? ",\n" : "\n") << "    {\"option\": " << o.option
            << ", \"name\": " << jsonString(d.optionName(o.option)) << ", \"rank\": " << o.rank
            << ", \"score\": " << roundedFigureText(o.score)
            << ", \"contributions\": " << jsonByCriterion(d, r.weights, roundedFigures(o.contributions)) << '}';
    }
    // An empty list closes on the same line, as "options": [], and a filled one on a line of its
    // own.
    out << (r.options.empty() ? "],\n" : "\n  ],\n") << "  \"stability\": [";
    for (const StabilityInterval& s : r.stability) {
        // Comparing addresses finds the first element, which works only because the loop variable
        // is a reference into the vector.
        out << (&s == &r.stability.front() ? "\n    " : ",\n    ");
        writeStabilityJson(out, d, s, optionalOption);
    }
    out << (r.stability.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

void writeRankingCsv(std::ostream& out, const FacadeDataset& d, const Ranking& r)
{
    std::vector<std::string_view> keys = {"option", "name", "rank", "score"};
    for (const CriterionWeight& w : r.weights)
        keys.push_back(criterionIn(d, w.id).field);
    std::vector<Record> records;
    for (const RankedOption& o : r.options) {
        Record record = {numberField("option", o.option), textField("name", d.optionName(o.option)),
                         numberField("rank", o.rank), numberField("score", roundedFigure(o.score))};
        // The contributions follow the order of r.weights, and their columns start at index 4,
        // after option, name, rank and score. Another fixed column means changing that 4 and the
        // record together.
        for (std::size_t i = 0; i < r.weights.size(); ++i)
            record.push_back(numberField(keys[4 + i], roundedFigure(o.contributions[i])));
        records.push_back(std::move(record));
    }
    writeCsv(out, keys, records);
}

void writeRankingText(std::ostream& out, const FacadeDataset& d, const Ranking& r, const Invocation& inv)
{
    out << inv.orientation << ", weights " << weightsText(d, r.weights) << '\n';
    for (const RankedOption& o : r.options)
        out << o.rank << ". " << resultEntry(o.option) << ": " << roundedFigureText(o.score) << ", "
            << d.optionName(o.option) << '\n';
    // Each line names the leader through options.front(), so this counts on there being no
    // intervals when no option was ranked.
    for (const StabilityInterval& s : r.stability)
        out << stabilityText(d, s, r.options.front().option, resultEntry) << '\n';
}

// The two halves of a what-if answer: the threshold moves that bear on the option passing, and its
// chance of coming first.
struct WhatIf {
    PassingChanges changes;
    // Empty without weights.
    std::optional<WinningChance> chance;
};

WhatIf whatIf(const FacadeDataset& d, const Invocation& inv)
{
    // Read without a check: missingRankFlag is what turns away a what-if without an option.
    const int option = *inv.option;
    WhatIf answer{passingChanges(explainOptions(d, inv.orientation, inv.criteria), option), std::nullopt};
    if (inv.weights.empty())
        return answer;
    std::vector<int> set = passingOptions(d, inv);
    // The option competes even when it fails the criteria. It is inserted at its sorted place, so
    // the list stays ascending, as binary_search and lower_bound need: with 3, 7 and 12 passing,
    // option 5 gives 3, 5, 7, 12, while option 7 changes nothing.
    if (!std::binary_search(set.begin(), set.end(), option))
        set.insert(std::lower_bound(set.begin(), set.end(), option), option);
    answer.chance = winningChance(RankingFigures(d, inv.orientationCode), inv.weights, set, option);
    return answer;
}

// A relaxation's rule as the command line names it.
const Criterion& ruleFigure(const Relaxation& r) { return r.bound ? r.bound->figure : criterionFigure(r.criterion); }

void writeWhatIfJson(std::ostream& out, const FacadeDataset& d, const WhatIf& w, const Invocation& inv)
{
    out << "{\n  \"option\": " << *inv.option << ",\n  \"orientation\": " << jsonString(inv.orientation)
        << ",\n  \"passes\": " << boolText(w.changes.passes) << ",\n  \"relaxations\": [";
    for (const Relaxation& r : w.changes.relaxations) {
        // The threshold is printed in its shortest form without rounding, while `to` goes through
        // figureText, which rounds a figure that is a sum.
        out << (&r == &w.changes.relaxations.front() ? "\n    " : ",\n    ")
            << "{\"criterion\": " << jsonString(ruleFigure(r).key)
            << ", \"threshold\": " << shortestNumberText(r.threshold) << ", \"to\": " << figureText(ruleFigure(r), r.to)
            << ", \"also_admits\": " << numberList(r.alsoAdmits) << '}';
    }
    out << (w.changes.relaxations.empty() ? "],\n" : "\n  ],\n");
    // False both without weights and when the option cannot win, so can_win below tests w.chance
    // again to tell null from false. All three keys about weights are written in each case, so a
    // reader can count on finding them.
    const bool canWin = w.chance && w.chance->canWin;
    out << "  \"can_win\": " << (w.chance ? boolText(canWin) : "null") << ",\n  \"nearest_weights\": "
        << (canWin ? jsonByCriterion(d, w.chance->nearestWeights, weightValues(w.chance->nearestWeights)) : "null")
        << ",\n  \"always_beaten_by\": " << (w.chance ? numberList(w.chance->alwaysBeatenBy) : "null") << "\n}\n";
}

std::string alsoAdmitsText(const std::vector<int>& options)
{
    // The option asked about is not meant by "other"; the list holds those the same move would let
    // in besides it.
    return options.empty() ? "lets in no other option" : "also lets in " + entryList(options);
}

void writeWhatIfText(std::ostream& out, const FacadeDataset& d, const WhatIf& w, const Invocation& inv)
{
    out << resultEntry(*inv.option) << ", " << inv.orientation << ": " << (w.changes.passes ? "passes" : "fails")
        << '\n';
    for (const Relaxation& r : w.changes.relaxations)
        out << "Move " << ruleFigure(r).key << " from " << shortestNumberText(r.threshold) << " to "
            << figureText(ruleFigure(r), r.to) << ": " << alsoAdmitsText(r.alsoAdmits) << '\n';
    // Without weights nothing was worked out about first place, so the text ends after the moves.
    if (!w.chance)
        return;
    // An empty alwaysBeatenBy does not mean that the option can win: different rivals may beat it
    // under different weights, with none of them ahead under all. That case gets its own sentence,
    // as there is nobody to name.
    if (w.chance->canWin)
        out << "Can come first with weights " << weightsText(d, w.chance->nearestWeights) << '\n';
    else if (w.chance->alwaysBeatenBy.empty())
        out << "Cannot come first under any weights\n";
    else
        out << "Cannot come first: always beaten by " << entryList(w.chance->alwaysBeatenBy) << '\n';
}

// CSV holds the relaxations alone, one per row; whether the option passes and its chance of coming
// first are given only in text and JSON. With no relaxations the output is just the header.
void writeWhatIfCsv(std::ostream& out, const WhatIf& w)
{
    std::vector<Record> records;
    for (const Relaxation& r : w.changes.relaxations) {
        // The options are joined with blanks, as in "3 7 12", so that the list stays one CSV field
        // with no comma in it.
        std::string admitted;
        for (int option : r.alsoAdmits)
            admitted += (admitted.empty() ? "" : " ") + std::to_string(option);
        // `to` is already text from figureText, so its field is built directly and marked as not
        // text, which writes it without quotes.
        records.push_back({textField("criterion", ruleFigure(r).key),
                           numberField("threshold", r.threshold),
                           {"to", figureText(ruleFigure(r), r.to), false},
                           textField("also_admits", admitted)});
    }
    writeCsv(out, {"criterion", "threshold", "to", "also_admits"}, records);
}

}  // namespace

void writeRanking(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv)
{
    // Only the passing options are ranked, but the figures are built from the whole dataset:
    // scores are scaled over all its options, so tightening a criterion removes options without
    // reordering the rest.
    const Ranking ranking =
        rankOptions(RankingFigures(dataset, inv.orientationCode), inv.weights, passingOptions(dataset, inv));
    switch (inv.format) {
    case Format::Text: writeRankingText(out, dataset, ranking, inv); break;
    case Format::Csv: writeRankingCsv(out, dataset, ranking); break;
    case Format::Json: writeRankingJson(out, dataset, ranking, inv); break;
    }
}

void writeWhatIf(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv)
{
    const WhatIf answer = whatIf(dataset, inv);
    switch (inv.format) {
    case Format::Text: writeWhatIfText(out, dataset, answer, inv); break;
    case Format::Csv: writeWhatIfCsv(out, answer); break;
    case Format::Json: writeWhatIfJson(out, dataset, answer, inv); break;
    }
}

}  // namespace vitrana::cli
