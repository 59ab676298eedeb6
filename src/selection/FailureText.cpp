/*
 * Puts into one line why an option fails a filter criterion. Glazing type and shading get
 * sentences of their own; a numeric criterion gives its label, value, threshold and the size of
 * the miss.
 */
#include "FailureText.h"

#include "NumberText.h"

#include <charconv>

namespace vitrana {
namespace {

bool isGlazingTypeCode(double code) { return code >= 1 && code <= GlazingTypeCount; }

std::string glazingTypeName(double code)
{
    // Codes count from 1 and must lie within GlazingTypeCount, so code 1 reads entry 0; the
    // padding blanks at its end are cut.
    const std::string_view entry = GlazingTypeEntries[static_cast<std::size_t>(code) - 1];
    return std::string(entry.substr(0, entry.find_last_not_of(' ') + 1));
}

// Without a selected type every option fails, whatever its own type is.
std::string glazingTypeText(const Failure& f)
{
    if (!isGlazingTypeCode(f.threshold))
        return "No glazing type is selected";
    return "Glazing type " + glazingTypeName(f.value) + ", not " + glazingTypeName(f.threshold);
}

// A relative shortfall with one decimal ("4.2"), whatever the locale.
std::string percentText(double percent)
{
    // The largest double has 309 digits before the point, so any finite value fits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, percent, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string failureText(const Failure& f)
{
    switch (f.criterion) {
    case FilterCriterion::GlazingType: return glazingTypeText(f);
    case FilterCriterion::Shading: return "Has a shading device";
    default: break;
    }
    // Only numeric criteria may get here: the other two lie past the end of ThresholdCriteria,
    // where at() would throw.
    const Objective figure = criterionFigure(f.criterion);
    const std::string comparison = f.criterion == FilterCriterion::Daylight ? " < " : " > ";
    const std::string excess = f.relative ? percentText(*f.relative) + " %" : numberToText(f.shortfall);
    return std::string(objectiveLabel(figure)) + " " + numberToText(f.value) + comparison + numberToText(f.threshold)
           + " (+" + excess + ")";
}

}  // namespace vitrana
