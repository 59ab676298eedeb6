#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vitrana {

// Where a text stops being well-formed UTF-8 and why: a byte that starts no
// character, a character cut short, an overlong form (C0 AF for "/"), a
// surrogate (U+D800 to U+DFFF), a code point above U+10FFFF, or a NUL byte.
struct Utf8Fault {
    std::size_t offset = 0;
    std::string_view what;
};
std::optional<Utf8Fault> utf8Fault(std::string_view text);

}  // namespace vitrana
