#pragma once

#include <string>
#include <string_view>

namespace vitrana {

// How a threshold text was read by the leading-number rule, for telling the
// user when the reading is not what the text says as a whole.
enum class ReadingKind {
    // A decimal number and nothing else (blanks around it aside): read as
    // written.
    Plain,
    // A number followed by other characters, a number broken by blanks, or
    // a hexadecimal or octal one: read as far as it forms a number.
    Partial,
    // No number at the start: read as 0.
    NoNumber,
    // Beyond the range of a double: read as infinity.
    TooLarge,
};

struct ThresholdReading {
    ReadingKind kind = ReadingKind::Plain;
    double value = 0.0;
};

// Reads the text as the filter does (readLeadingNumber) and says how.
ThresholdReading readThreshold(std::string_view text);

// What the user is told of a reading: "" for a plain number, else
// "Read as 96", "No number: read as 0" or "Too large: read as infinity".
std::string readingNote(const ThresholdReading& reading, std::string_view decimalSeparator = ".");

}  // namespace vitrana
