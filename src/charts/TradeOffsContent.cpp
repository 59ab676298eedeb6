#include "TradeOffsContent.h"

#include "FailureText.h"
#include "OrientationLookup.h"

#include <array>
#include <numeric>

namespace vitrana {
namespace {

std::string_view criterionName(FilterCriterion criterion)
{
    if (isNumeric(criterion))
        return objectiveLabel(criterionFigure(criterion));
    return criterion == FilterCriterion::GlazingType ? "Glazing type" : "Shading";
}

std::vector<int> allOptions()
{
    std::vector<int> options(OptionCount);
    std::iota(options.begin(), options.end(), 1);
    return options;
}

std::string countText(int count) { return std::to_string(count) + (count == 1 ? " option" : " options"); }

}  // namespace

OptionStatus TradeOffsContent::status(int option) const { return optionStatus(explanation.of(option), within); }

const FrontMember& TradeOffsContent::frontMember(int option) const
{
    return front.members.at(static_cast<std::size_t>(option - 1));
}

std::string TradeOffsContent::failuresText(int option) const
{
    std::string text;
    for (const Failure& failure : explanation.of(option).failures)
        text += (text.empty() ? "" : "; ") + failureText(failure);
    return text;
}

std::optional<TradeOffsContent> tradeOffsContent(const FacadeDataset& dataset, const FilterInputs& inputs, Objective up,
                                                 double within)
{
    const std::optional<int> orientation = orientationCode(inputs.orientationText);
    if (!orientation)
        return std::nullopt;
    TradeOffsContent content;
    content.orientation = *orientation;
    content.up = up;
    content.within = within;
    content.explanation = explainOptions(dataset, inputs);
    content.nearMisses = nearMisses(content.explanation, within);
    content.impact = criterionImpact(content.explanation);
    const std::array<Objective, 2> axes = {Objective::Cost, up};
    content.front = paretoFront(dataset, *orientation, axes, allOptions());
    return content;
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
