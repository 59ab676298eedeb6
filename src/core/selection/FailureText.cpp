/*
 * Turns one measured failure into a sentence for a reader. Glazing type and shading get their own
 * wording first, so only numeric failures reach brokenBound, which supplies the label and the side
 * for the comparison.
 */
#include "core/selection/FailureText.h"

#include "core/selection/NumberText.h"

#include <charconv>

namespace vitrana {
namespace {

bool isGlazingTypeCode(const FacadeDataset& d, double code)
{
    // Codes count from 1, so with three types 1 to 3 are accepted and the 0 of a missing selection
    // is not.
    return code >= 1 && code <= static_cast<double>(d.glazingTypes().size());
}

std::string glazingTypeName(const FacadeDataset& d, double code)
{
    const std::string& entry = d.glazingTypes()[static_cast<std::size_t>(code) - 1];
    // Drops trailing spaces; for a name of spaces alone, npos + 1 wraps to 0 and gives an empty
    // text.
    return entry.substr(0, entry.find_last_not_of(' ') + 1);
}

// Without a selected type every option fails, whatever its own type is.
std::string glazingTypeText(const FacadeDataset& d, const Failure& f)
{
    if (!isGlazingTypeCode(d, f.threshold))
        return "No glazing type is selected";
    return "Glazing type " + glazingTypeName(d, f.value) + ", not " + glazingTypeName(d, f.threshold);
}

// A relative shortfall with one decimal ("4.2"), whatever the locale.
std::string percentText(double percent)
{
    // Fixed notation writes the largest double with 309 digits before the point, which still fits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, percent, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string failureText(const Failure& f, const FacadeDataset& dataset)
{
    switch (f.criterion) {
    case FilterCriterion::GlazingType: return glazingTypeText(dataset, f);
    case FilterCriterion::Shading: return "Has a shading device";
    default: break;
    }
    const Bound broken = brokenBound(f);
    const std::string comparison = broken.limit == Limit::AtMost ? " > " : " < ";
    const std::string excess = f.relative ? percentText(*f.relative) + " %" : numberToText(f.shortfall);
    return std::string(broken.figure.label) + " " + numberToText(f.value) + comparison + numberToText(f.threshold)
           + " (+" + excess + ")";
}

}  // namespace vitrana
