#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana::import {

// A decimal number as a table writes it, read as a dataset's fields are
// (spreadsheetNumber: a "." in a number of a ";" table, or a "," in one of a
// "," table, is refused, as it may be a thousands separator); only finite
// numbers are read.
std::optional<double> fieldNumber(std::string_view field, bool decimalComma);

// The text in lower case (ASCII letters only).
std::string lowerText(std::string_view text);

// Whether the texts are equal but for the case of ASCII letters.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// "a, b, c", or the first `most` of them and "and N more".
std::string listText(const std::vector<std::string>& items, std::size_t most = 5);

// "1 option", "3 options".
std::string optionCountText(int count);

}  // namespace vitrana::import
