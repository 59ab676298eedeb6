#pragma once

#include <string>
#include <string_view>

namespace vitrana {

// The plain text of a number as the range boxes show it: rounded to 15
// significant digits, trailing zeros dropped, so whole values have no
// fractional part ("104") and fractions keep a leading zero ("0.83").
// Magnitudes from 1E-05 up to 1E+15 are written out in full; beyond them the
// text uses an exponent ("1E+15", "1.5E-07"). Infinite and NaN values read
// "Infinity", "-Infinity" and "NaN".
std::string numberToText(double value, std::string_view decimalSeparator = ".");

// The value rounded to 15 significant digits: a sum of figures of a few
// decimals then reads as they add up (18.3 + 103.8 is 122.1), not as the
// binary sum (122.10000000000001).
double roundedFigure(double value);

// a − b rounded to 15 significant digits of the larger of the two, so that
// 99.1 − 99 reads 0.1 and not 0.0999999999999943 (the exact
// difference where rounding overflows).
double roundedDifference(double a, double b);

// The shortest text that reads back as exactly the same double ("104",
// "99.1"), always with "." and never with a locale's separator; "null" for
// an infinity or NaN, which no output of ours may hold.
std::string shortestNumberText(double value);

// A computed figure's text: the value rounded to 15 significant digits,
// then in its shortest text ("0.3", not "0.30000000000000004").
std::string roundedFigureText(double value);

// The value with a fixed number of decimals, rounded half away from zero,
// never "-0" ("68000", "3.2", "0.0").
std::string fixedDecimalsText(double value, int decimals);

}  // namespace vitrana
