/*
 * Reads a table field as a double independently of the process locale, and words what a refused
 * field should have held. Both jobs look for the same foreign mark, the separator the file's
 * convention rules out, so a number refused for holding one gets the text about separators.
 */
#include "core/dataset/SpreadsheetNumber.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>

namespace vitrana {
namespace {

char foreignMark(bool decimalComma) { return decimalComma ? '.' : ','; }

}  // namespace

std::string_view trimmedField(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> spreadsheetNumber(std::string_view field, bool decimalComma)
{
    std::string text(trimmedField(field));
    if (text.find(foreignMark(decimalComma)) != std::string::npos)
        return std::nullopt;
    if (decimalComma)
        std::replace(text.begin(), text.end(), ',', '.');
    std::string_view digits = text;
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole field must be consumed: "1,2,3" in a decimal-comma file becomes "1.2.3", parsing
    // stops after "1.2", and the field is refused.
    if (digits.empty() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    // On a range error from_chars leaves value at 0.0, so strtod_l supplies the result instead:
    // infinity for 1e999, zero or a tiny number for 1e-999.
    if (result.ec == std::errc::result_out_of_range) {
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
        value = strtod_l(std::string(digits).c_str(), nullptr, cLocale);
    }
    return value;
}

std::string spreadsheetNumberExpected(std::string_view field, bool decimalComma)
{
    if (field.find(foreignMark(decimalComma)) != std::string_view::npos)
        return decimalComma ? "a decimal comma, no thousands separator" : "a decimal point, no thousands separator";
    return decimalComma ? "a decimal number such as 12,5" : "a decimal number such as 12.5";
}

}  // namespace vitrana
