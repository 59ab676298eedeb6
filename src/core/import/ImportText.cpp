#include "core/import/ImportText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vitrana::import {

std::string_view trimmedText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> fieldNumber(std::string_view field, bool decimalComma)
{
    std::string text(trimmedText(field));
    // "1.120" in a ";" table may be a thousands separator: not read.
    if (decimalComma && text.find('.') != std::string::npos)
        return std::nullopt;
    if (decimalComma)
        std::replace(text.begin(), text.end(), ',', '.');
    std::string_view digits = text;
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || end != digits.data() + digits.size() || error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string lowerText(std::string_view text)
{
    std::string lower(text);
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
    if (items.size() > most)
        list += " and " + std::to_string(items.size() - most) + " more";
    return list;
}

std::string optionCountText(int count) { return std::to_string(count) + (count == 1 ? " option" : " options"); }

}  // namespace vitrana::import
