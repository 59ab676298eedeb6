#include "core/selection/ThresholdReading.h"

#include "core/selection/LeadingNumber.h"
#include "core/selection/NumberText.h"

#include <cmath>

namespace vitrana {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Consumes a run of decimal digits; false when there is none.
bool takeDigits(std::string_view& text)
{
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count]))
        ++count;
    text.remove_prefix(count);
    return count > 0;
}

void takeSign(std::string_view& text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
}

// A decimal number as a whole: an optional sign, digits with at most one
// point and at least one digit, an optional exponent.
bool isPlainDecimal(std::string_view text)
{
    takeSign(text);
    const bool whole = takeDigits(text);
    bool fraction = false;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        fraction = takeDigits(text);
    }
    if (!whole && !fraction)
        return false;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        takeSign(text);
        if (!takeDigits(text))
            return false;
    }
    return text.empty();
}

bool isRadixDigit(char c, char radix)
{
    if (radix == 'O' || radix == 'o')
        return c >= '0' && c <= '7';
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether the text begins with a number, blanks being skipped wherever they
// stand, as the leading-number rule reads it.
bool beginsWithNumber(std::string_view text)
{
    std::string kept;  // the first three characters that count
    for (std::size_t i = 0; i < text.size() && kept.size() < 3; ++i) {
        if (!isBlank(text[i]))
            kept.push_back(text[i]);
    }
    std::string_view start = kept;
    if (start.size() >= 2 && start[0] == '&')
        return (start[1] == 'H' || start[1] == 'h' || start[1] == 'O' || start[1] == 'o') && start.size() == 3
               && isRadixDigit(start[2], start[1]);
    takeSign(start);
    if (!start.empty() && start.front() == '.')
        start.remove_prefix(1);
    return !start.empty() && isDigit(start.front());
}

}  // namespace

ThresholdReading readThreshold(std::string_view text)
{
    const double value = readLeadingNumber(text);
    if (std::isinf(value))
        return {ReadingKind::TooLarge, value};
    if (isPlainDecimal(trimmed(text)))
        return {ReadingKind::Plain, value};
    return {beginsWithNumber(text) ? ReadingKind::Partial : ReadingKind::NoNumber, value};
}

std::string readingNote(const ThresholdReading& reading, std::string_view decimalSeparator)
{
    switch (reading.kind) {
    case ReadingKind::Plain: return "";
    case ReadingKind::Partial: return "Read as " + numberToText(reading.value, decimalSeparator);
    case ReadingKind::NoNumber: return "No number: read as 0";
    case ReadingKind::TooLarge:
        return reading.value < 0 ? "Too large: read as minus infinity" : "Too large: read as infinity";
    }
    return "";
}

}  // namespace vitrana
