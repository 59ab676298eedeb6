#include "FailureText.h"

#include "NumberText.h"

#include <charconv>

namespace vitrana {
namespace {

std::string glazingTypeName(double code)
{
    const int c = static_cast<int>(code);
    if (c < 1 || c > GlazingTypeCount)
        return "none selected";
    const std::string_view entry = GlazingTypeEntries[static_cast<std::size_t>(c - 1)];
    return std::string(entry.substr(0, entry.find_last_not_of(' ') + 1));
}

}  // namespace

std::string percentText(double percent)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, percent, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

std::string failureText(const Failure& f)
{
    switch (f.criterion) {
    case FilterCriterion::GlazingType:
        return "Glazing type " + glazingTypeName(f.value) + ", not " + glazingTypeName(f.threshold);
    case FilterCriterion::Shading: return "Has a shading device";
    default: break;
    }
    const Objective figure = criterionFigure(f.criterion);
    const std::string comparison = f.criterion == FilterCriterion::Daylight ? " < " : " > ";
    const std::string excess = f.relative ? percentText(*f.relative) + " %" : numberToText(f.shortfall);
    return std::string(objectiveLabel(figure)) + " " + numberToText(f.value) + comparison + numberToText(f.threshold)
           + " (+" + excess + ")";
}

}  // namespace vitrana
