#include "core/selection/LeadingNumber.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace vitrana {
namespace {

// Past this many significant digits a decimal mantissa cannot change the
// nearest double any more.
constexpr std::size_t MaxSignificantDigits = 800;
// Exponent digits stop counting here: no text held in memory has enough
// digits to bring such an exponent back into the range of a double.
constexpr long long ExponentLimit = 1'000'000'000'000'000;

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the text, skipping the characters that do not count.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    char peek()
    {
        while (m_pos < m_text.size() && isSkipped(m_text[m_pos]))
            ++m_pos;
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }
    void advance() { ++m_pos; }
    std::size_t position() const { return m_pos; }
    void rewind(std::size_t pos) { m_pos = pos; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

int digitValue(char c, int base)
{
    int value = -1;
    if (isDigit(c))
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value >= 0 && value < base ? value : -1;
}

double readRadixInteger(Cursor& cursor, int base)
{
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (int digit = digitValue(cursor.peek(), base); digit >= 0; digit = digitValue(cursor.peek(), base)) {
        const auto b = static_cast<std::uint64_t>(base);
        const auto d = static_cast<std::uint64_t>(digit);
        value = value > (max - d) / b ? max : value * b + d;
        cursor.advance();
    }
    return static_cast<double>(value);
}

// A decimal number as its significant digits and the power of ten that
// places them: value = 0.digits × 10^exponent.
struct DecimalParts {
    std::string digits;
    long long exponent = 0;
    bool negative = false;
    bool sawDigit = false;
    // A nonzero digit was dropped past the kept ones: the value lies just
    // above the kept digits, which matters for rounding a halfway case.
    bool droppedNonZero = false;
};

void readMantissa(Cursor& cursor, DecimalParts& parts)
{
    bool sawPoint = false;
    for (char c = cursor.peek();; c = cursor.peek()) {
        if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else if (isDigit(c)) {
            parts.sawDigit = true;
            if (c == '0' && parts.digits.empty()) {
                if (sawPoint)
                    --parts.exponent;  // a zero between the point and the first significant digit
            } else {
                if (parts.digits.size() < MaxSignificantDigits)
                    parts.digits.push_back(c);
                else if (c != '0')
                    parts.droppedNonZero = true;
                if (!sawPoint)
                    ++parts.exponent;
            }
        } else {
            return;
        }
        cursor.advance();
    }
}

// Reads "E", an optional sign and digits; leaves the cursor where it was
// when no digit follows, since the exponent is then no part of the number.
long long readExponent(Cursor& cursor)
{
    const std::size_t start = cursor.position();
    const char marker = cursor.peek();
    if (marker != 'E' && marker != 'e')
        return 0;
    cursor.advance();
    bool negative = false;
    if (const char sign = cursor.peek(); sign == '+' || sign == '-') {
        negative = sign == '-';
        cursor.advance();
    }
    if (!isDigit(cursor.peek())) {
        cursor.rewind(start);
        return 0;
    }
    long long value = 0;
    for (char c = cursor.peek(); isDigit(c); c = cursor.peek()) {
        if (value < ExponentLimit)
            value = value * 10 + (c - '0');
        cursor.advance();
    }
    return negative ? -value : value;
}

double toDouble(const DecimalParts& parts)
{
    if (parts.digits.empty())
        return 0.0;
    const double infinity = std::numeric_limits<double>::infinity();
    const double sign = parts.negative ? -1.0 : 1.0;
    if (parts.exponent > 400)
        return sign * infinity;
    if (parts.exponent < -400)
        return 0.0;
    const std::string text =
        "0." + parts.digits + (parts.droppedNonZero ? "1" : "") + "e" + std::to_string(parts.exponent);
    double magnitude = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range)
        magnitude = parts.exponent > 0 ? infinity : 0.0;
    return sign * magnitude + 0.0;
}

}  // namespace

double readLeadingNumber(std::string_view text)
{
    Cursor cursor(text);
    if (cursor.peek() == '&') {
        cursor.advance();
        const char radix = cursor.peek();
        if (radix != 'H' && radix != 'h' && radix != 'O' && radix != 'o')
            return 0.0;
        cursor.advance();
        return readRadixInteger(cursor, radix == 'H' || radix == 'h' ? 16 : 8);
    }

    DecimalParts parts;
    if (const char sign = cursor.peek(); sign == '+' || sign == '-') {
        parts.negative = sign == '-';
        cursor.advance();
    }
    readMantissa(cursor, parts);
    if (!parts.sawDigit)
        return 0.0;
    const long long exponent = readExponent(cursor);
    parts.exponent += exponent;
    return toDouble(parts);
}

}  // namespace vitrana
