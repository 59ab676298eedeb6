#include "analysis/tradeoffs/TradeOffsContent.h"

#include "core/selection/FailureText.h"
#include "core/selection/NumberText.h"
#include "core/selection/OrientationLookup.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vitrana {
namespace {

std::string_view criterionName(FilterCriterion criterion)
{
    // Only numeric criteria have a figure to take a label from; the others are named here by hand.
    if (isNumeric(criterion))
        return criterionFigure(criterion).label;
    return criterion == FilterCriterion::GlazingType ? "Glazing type" : "Shading";
}

std::string countText(int count) { return std::to_string(count) + (count == 1 ? " option" : " options"); }

}  // namespace

OptionStatus TradeOffsContent::status(int option) const { return optionStatus(explanation.of(option), within); }

std::string TradeOffsContent::acrossName() const
{
    if (across == criterion(CriterionId::Cost))
        return "cost";
    std::string name(across.label);
    // Only A to Z are changed, which leaves the bytes of other UTF-8 characters whole.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return name;
}

const FrontMember* TradeOffsContent::frontMember(int option) const
{
    // The binary search relies on the members being in ascending order of option number. An option
    // that took no part in the comparison gives nullptr, which differs from a member that is
    // beaten.
    const auto found = std::lower_bound(front.members.begin(), front.members.end(), option,
                                        [](const FrontMember& member, int number) { return member.option < number; });
    return found == front.members.end() || found->option != option ? nullptr : &*found;
}

std::string TradeOffsContent::failuresText(int option) const
{
    std::string text;
    // An option without failures gives an empty text.
    for (const Failure& failure : explanation.of(option).failures)
        text += (text.empty() ? "" : "; ") + failureText(failure, *dataset);
    return text;
}

std::optional<TradeOffsContent> tradeOffsContent(const FacadeDataset& dataset, const FilterInputs& inputs,
                                                 const Criterion& up, double within, bool frontOfAll)
{
    // An orientation that cannot be read gives no content at all, so callers must be ready for an
    // empty result.
    const std::optional<int> orientation = orientationCode(inputs.orientationText);
    if (!orientation)
        return std::nullopt;
    TradeOffsContent content;
    content.dataset = &dataset;
    content.orientation = *orientation;
    content.across = tradeOffsAcross(dataset);
    // The criterion asked for is taken only if the dataset has it and it is not already across;
    // otherwise the default for this dataset steps in.
    content.up = datasetHas(dataset, up) && !(up == content.across) ? up : tradeOffsUp(dataset);
    content.within = within;
    content.frontOfAll = frontOfAll;
    content.explanation = explainOptions(dataset, inputs);
    content.nearMisses = nearMisses(content.explanation, within);
    content.impact = criterionImpact(content.explanation);
    const std::array<Criterion, 2> axes = {content.across, content.up};
    // Unless the front of all is asked for, failing options are left out before the comparison, so
    // they can neither make the front nor beat an option that passes.
    std::vector<int> set;
    for (const OptionExplanation& option : content.explanation.options) {
        if (frontOfAll || option.passes())
            set.push_back(option.option);
    }
    content.front = paretoFront(dataset, *orientation, axes, std::move(set));
    return content;
}

Criterion tradeOffsAcross(const FacadeDataset& dataset)
{
    const Criterion& cost = criterion(CriterionId::Cost);
    if (datasetHas(dataset, cost))
        return cost;
    // Without cost, the first ranking criterion in use goes across, or else the first in use of
    // any kind; the dataset must therefore have at least one criterion in use.
    const std::vector<Criterion> inUse = criteriaInUse(dataset);
    const std::vector<Criterion> ranking = rankingCriteria(inUse);
    return ranking.empty() ? inUse.front() : ranking.front();
}

std::vector<Criterion> tradeOffsFigures(const FacadeDataset& dataset)
{
    // The figure across comes first and is skipped in the loop, so it is not listed twice and
    // tradeOffsUp can take the second entry as the first alternative.
    std::vector<Criterion> figures = {tradeOffsAcross(dataset)};
    for (const Criterion& c : rankingCriteria(criteriaInUse(dataset))) {
        if (!(c == figures.front()))
            figures.push_back(c);
    }
    return figures;
}

Criterion tradeOffsUp(const FacadeDataset& dataset)
{
    const Criterion& total = criterion(CriterionId::AnnualTotal);
    if (datasetHas(dataset, total))
        return total;
    const std::vector<Criterion> figures = tradeOffsFigures(dataset);
    // With a single figure there is no alternative, and the same one serves both axes.
    return figures.size() > 1 ? figures[1] : figures.front();
}

namespace {

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    // Only the first letter is lowered, so capitals further into a label stay, unlike in
    // acrossName.
    if (!lower.empty() && lower.front() >= 'A' && lower.front() <= 'Z')
        lower.front() = char(lower.front() - 'A' + 'a');
    return lower;
}

// "Peak cooling ≤ 100 W/m² floor area; glazing type Triple Glazed; without
// shading devices", or a line saying that nothing is ticked.
std::string tickedCriteriaText(const FacadeDataset& dataset, const FilterInputs& inputs)
{
    const FilterCriteria criteria = criteriaFromInputs(inputs);
    std::vector<std::string> parts;
    // Thresholds and ThresholdCriteria are matched by position, so their order must stay the same.
    for (std::size_t i = 0; i < criteria.thresholds.size(); ++i) {
        if (!criteria.thresholds[i])
            continue;
        const Criterion& c = ThresholdCriteria[i].criterion();
        parts.push_back(std::string(c.label) + (c.lowerIsBetter() ? " ≤ " : " ≥ ")
                        + numberToText(*criteria.thresholds[i]) + " " + std::string(c.unit));
    }
    if (criteria.glazingType) {
        const std::vector<std::string>& types = dataset.glazingTypes();
        const std::size_t index = std::size_t(*criteria.glazingType);
        // Glazing types are numbered from 1: type 2 is types[1], while 0 or a number past the list
        // reads "none selected".
        std::string name = index >= 1 && index <= types.size() ? types[index - 1] : "none selected";
        // Cuts trailing spaces; for a name of nothing but spaces, npos + 1 wraps to 0 and the
        // whole name is erased.
        name.erase(name.find_last_not_of(' ') + 1);
        parts.push_back("glazing type " + name);
    }
    if (criteria.withoutShading)
        parts.push_back("without shading devices");
    if (parts.empty())
        return "No criterion ticked: every option passes";
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    // The parts are worded for mid-sentence, so whichever comes first gets its capital here. The
    // text cannot be empty, as the case without parts has returned already.
    text.front() = char(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

}  // namespace

std::vector<std::string> exportTitle(const TradeOffsContent& content, const FilterInputs& inputs,
                                     const std::string& date)
{
    const std::string set = content.frontOfAll ? "front of all options" : "front of the options that pass";
    // Three lines in a fixed order: what is plotted, what is ticked, and the date as the caller
    // wrote it.
    return {"Trade-offs, " + std::string(orientationName(content.orientation)) + ": " + lowerCase(content.across.label)
                + " against " + lowerCase(content.up.label) + ", " + set,
            tickedCriteriaText(*content.dataset, inputs), date};
}

std::string impactText(const std::vector<CriterionImpact>& impact)
{
    if (impact.empty())
        return "No criterion is ticked in the main window: every option passes.";
    std::string text;
    for (const CriterionImpact& entry : impact) {
        // One line per criterion, such as "Shading excludes 1 option, the only failure of 0"; the
        // second number counts options that fail on nothing else.
        text += (text.empty() ? "" : "\n") + std::string(criterionName(entry.criterion)) + " excludes "
                + countText(entry.excludes) + ", the only failure of " + std::to_string(entry.onlyFailure);
    }
    return text;
}

}  // namespace vitrana
