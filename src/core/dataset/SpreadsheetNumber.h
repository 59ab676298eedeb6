#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vitrana {

// A field without the blanks and tabs around it.
std::string_view trimmedField(std::string_view text);

// A decimal number as a spreadsheet writes it: an optional sign, and a
// decimal comma where the file has one. A file with a decimal comma cannot
// tell a "." from a thousands separator (1.120), nor a file with a decimal
// point a ",": a number holding one is none. Infinities and NaN are read,
// for the caller to refuse.
std::optional<double> spreadsheetNumber(std::string_view field, bool decimalComma);

// What a field that is no number should have been, for its problem.
std::string spreadsheetNumberExpected(std::string_view field, bool decimalComma);

}  // namespace vitrana
