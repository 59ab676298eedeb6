/*
 * Turns doubles into text and rounds them so that binary noise stays out of the result. For
 * display, numberToText rounds to 15 significant digits, held as a digit string and a decimal
 * exponent, then lays them out in full or with an exponent. The other functions round the double
 * itself: roundedFigure formats it and reads it back, while roundedDifference and
 * fixedDecimalsText scale, round and unscale. They share no state, and each call formats in its
 * own local buffer.
 */
#include "core/selection/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vitrana {
namespace {

constexpr int SignificantDigits = 15;
constexpr int SmallestPlainExponent = -5;  // exclusive
constexpr int LargestPlainExponent = 15;   // exclusive

// The value rounded to 15 significant digits: the digits without trailing
// zeros and the decimal exponent of the first one.
struct RoundedDecimal {
    std::string digits;
    int exponent = 0;
};

// Expects the scientific form of to_chars, where an exponent is always present: "1.04e+02" gives
// the digits "104" and exponent 2.
RoundedDecimal parseScientific(std::string_view text)
{
    const std::size_t e = text.find('e');
    RoundedDecimal rounded;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over first.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), rounded.exponent);
    for (char c : text.substr(0, e)) {
        if (c != '.')
            rounded.digits.push_back(c);
    }
    // One digit must stay, since exponentText reads digits[0].
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0')
        rounded.digits.pop_back();
    return rounded;
}

RoundedDecimal roundToSignificantDigits(double magnitude)
{
    char buffer[64];
    // The shortest exact digits are already the 15-digit rounding whenever
    // there are at most 15 of them, which is the usual case and the cheap one.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    RoundedDecimal rounded = parseScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    if (rounded.digits.size() <= SignificantDigits)
        return rounded;
    // The precision counts digits after the point, so 14 gives 15 significant ones. Rounding can
    // raise the exponent, hence the second parse.
    result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, SignificantDigits - 1);
    return parseScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

std::string plainText(const RoundedDecimal& r, std::string_view separator)
{
    const int digitCount = static_cast<int>(r.digits.size());
    // 0.00015 has the digits "15" and exponent -4, so three zeros follow the separator.
    if (r.exponent < 0)
        return "0" + std::string(separator) + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
    const int integerDigits = r.exponent + 1;
    // Digits that end before the units place are padded: "12" with exponent 3 needs four places
    // and becomes "1200".
    if (digitCount <= integerDigits)
        return r.digits + std::string(static_cast<std::size_t>(integerDigits - digitCount), '0');
    const auto split = static_cast<std::size_t>(integerDigits);
    return r.digits.substr(0, split) + std::string(separator) + r.digits.substr(split);
}

std::string exponentText(const RoundedDecimal& r, std::string_view separator)
{
    std::string text(1, r.digits[0]);
    if (r.digits.size() > 1)
        text += std::string(separator) + r.digits.substr(1);
    const int magnitude = std::abs(r.exponent);
    text += r.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

}  // namespace

std::string numberToText(double value, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero compares equal as well and so loses its sign here.
    if (value == 0.0)
        return "0";
    const RoundedDecimal rounded = roundToSignificantDigits(std::fabs(value));
    // Chosen after rounding: 999999999999999.9 rounds up to exponent 15 and therefore reads
    // "1E+15".
    const bool plain = rounded.exponent > SmallestPlainExponent && rounded.exponent < LargestPlainExponent;
    const std::string text = plain ? plainText(rounded, decimalSeparator) : exponentText(rounded, decimalSeparator);
    return value < 0 ? "-" + text : text;
}

double roundedFigure(double value)
{
    if (!std::isfinite(value))
        return value;
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, SignificantDigits - 1);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

double roundedDifference(double a, double b)
{
    const double exact = a - b;
    // This also catches two zeros, whose logarithm below would be minus infinity.
    if (exact == 0.0)
        return 0.0;
    const double magnitude = std::max(std::abs(a), std::abs(b));
    // For 99.1 and 99 the larger has exponent 1, so the scale is 10^13 and thirteen decimals are
    // kept.
    const double scale = std::pow(10.0, 14.0 - std::floor(std::log10(magnitude)));
    const double rounded = std::round(exact * scale) / scale;
    // For very small inputs the scale itself overflows, and the unrounded difference is returned.
    return std::isfinite(rounded) ? rounded : exact;
}

std::string shortestNumberText(double value)
{
    // An infinity or NaN has no JSON form; the inputs that could give one
    // are refused, and should one slip through, it is written as nothing known.
    if (!std::isfinite(value))
        return "null";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string roundedFigureText(double value) { return shortestNumberText(roundedFigure(value)); }

std::string fixedDecimalsText(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    char text[64];
    // At one decimal, -0.04 rounds to negative zero; it is replaced so that the text is "0.0".
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded == 0.0 ? 0.0 : rounded);
    return text;
}

}  // namespace vitrana
