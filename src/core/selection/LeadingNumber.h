#pragma once

#include <string_view>

namespace vitrana {

// Reads the number a threshold text begins with, the lenient way a user's
// typing is read: blanks, tabs and line feeds are skipped wherever they
// stand ("8 5.5" reads 85.5); an optional sign, digits with at most one ".",
// and an optional exponent ("E" or "e", optional sign, digits) are read as
// far as they form a number; "&H" and "&O" start a hexadecimal or octal
// integer. A text that does not begin with a number reads 0.
//
// Never fails: a value beyond the range of a double reads as ±infinity, one
// too small reads 0, and a hexadecimal or octal integer beyond 64 bits
// saturates. Runs in time linear in the text's length.
double readLeadingNumber(std::string_view text);

}  // namespace vitrana
