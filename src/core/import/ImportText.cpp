/*
 * Helpers the importers share for reading numbers, comparing text without regard to case and
 * wording messages.
 */
#include "core/import/ImportText.h"

#include "core/dataset/SpreadsheetNumber.h"

#include <algorithm>
#include <cmath>

namespace vitrana::import {

std::optional<double> fieldNumber(std::string_view field, bool decimalComma)
{
    const std::optional<double> value = spreadsheetNumber(field, decimalComma);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string lowerText(std::string_view text)
{
    std::string lower(text);
    // Works without the locale, so the bytes of UTF-8 letters pass through unchanged.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) { return lowerText(a) == lowerText(b); }

std::string listText(const std::vector<std::string>& items, std::size_t most)
{
    std::string list;
    for (std::size_t i = 0; i < items.size() && i < most; ++i)
        list += (i == 0 ? "" : ", ") + items[i];
    // Seven items with most at 5 give five of them, then "and 2 more"; five items give no such
    // ending.
    if (items.size() > most)
        list += " and " + std::to_string(items.size() - most) + " more";
    return list;
}

std::string optionCountText(int count) { return std::to_string(count) + (count == 1 ? " option" : " options"); }

}  // namespace vitrana::import
