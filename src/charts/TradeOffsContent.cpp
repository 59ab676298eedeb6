/*
 * Works out what the trade-offs views show for one set of filter inputs. The explanation comes
 * first, since the near misses, the impact and each option's status are derived from it, while the
 * front is computed apart from it. The content keeps a pointer to the dataset, which must
 * therefore outlive it.
 */
#include "TradeOffsContent.h"

#include "FailureText.h"
#include "OrientationLookup.h"

#include <array>

namespace vitrana {
namespace {

std::string_view criterionName(FilterCriterion criterion)
{
    if (isNumeric(criterion))
        return criterionFigure(criterion).label;
    // A criterion that is not numeric has no figure to take a label from; one added beside these
    // two needs its own name here, or it reads as "Shading".
    return criterion == FilterCriterion::GlazingType ? "Glazing type" : "Shading";
}

std::string countText(int count) { return std::to_string(count) + (count == 1 ? " option" : " options"); }

}  // namespace

OptionStatus TradeOffsContent::status(int option) const { return optionStatus(explanation.of(option), within); }

const FrontMember& TradeOffsContent::frontMember(int option) const { return front.member(option); }

std::string TradeOffsContent::failuresText(int option) const
{
    std::string text;
    for (const Failure& failure : explanation.of(option).failures)
        text += (text.empty() ? "" : "; ") + failureText(failure, *dataset);
    return text;
}

std::optional<TradeOffsContent> tradeOffsContent(const FacadeDataset& dataset, const FilterInputs& inputs,
                                                 const Criterion& up, double within)
{
    const std::optional<int> orientation = orientationCode(inputs.orientationText);
    if (!orientation)
        return std::nullopt;
    TradeOffsContent content;
    content.dataset = &dataset;
    content.orientation = *orientation;
    content.up = up;
    content.within = within;
    content.explanation = explainOptions(dataset, inputs);
    content.nearMisses = nearMisses(content.explanation, within);
    content.impact = criterionImpact(content.explanation);
    const std::array<Criterion, 2> axes = {criterion(CriterionId::Cost), up};
    // The front compares all of the dataset's options, passing or not, so the ticked criteria do
    // not change it.
    const std::span<const int> all = dataset.optionNumbers();
    content.front = paretoFront(dataset, *orientation, axes, std::vector<int>(all.begin(), all.end()));
    return content;
}

std::vector<Criterion> tradeOffsFigures(const FacadeDataset& dataset)
{
    std::vector<Criterion> figures = {criterion(CriterionId::Cost)};
    for (const Criterion& c : rankingCriteria(criteriaInUse(dataset))) {
        // Cost already stands first, so it is skipped when the ranking criteria bring it again and
        // has one column only.
        if (!(c == figures.front()))
            figures.push_back(c);
    }
    return figures;
}

std::string impactText(const std::vector<CriterionImpact>& impact)
{
    if (impact.empty())
        return "No criterion is ticked in the main window: every option passes.";
    std::string text;
    for (const CriterionImpact& entry : impact) {
        text += (text.empty() ? "" : "\n") + std::string(criterionName(entry.criterion)) + " excludes "
                + countText(entry.excludes) + ", the only failure of " + std::to_string(entry.onlyFailure);
    }
    return text;
}

}  // namespace vitrana
