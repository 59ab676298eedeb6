/*
 * Names the place of a fault for messages, throws refusals, screens text for control characters
 * and picks the JSON form of a number.
 */
#include "core/project/ProjectFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace vitrana::projectjson {

std::string fieldName(const Pointer& at)
{
    std::string name;
    std::string text = at.to_string();
    std::istringstream tokens(text.empty() ? text : text.substr(1));
    for (std::string token; std::getline(tokens, token, '/');) {
        // A token of digits alone is taken for a list index: "/shortlist/2/note" gives
        // "shortlist[2].note".
        const bool index = !token.empty() && std::ranges::all_of(token, [](char c) { return c >= '0' && c <= '9'; });
        name += index ? "[" + token + "]" : (name.empty() ? "" : ".") + token;
    }
    return "\"" + name + "\"";
}

[[noreturn]] void refuse(const Pointer& at, std::string what) { throw Refusal{at, std::move(what)}; }

bool hasControlCharacter(std::string_view text)
{
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and would
    // count as control characters.
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

Json figureJson(double value)
{
    constexpr double LargestWhole = 9007199254740992.0;  // 2^53
    // Whole doubles in this range convert exactly; infinity and NaN fail the test and stay
    // doubles.
    if (std::floor(value) == value && std::abs(value) <= LargestWhole)
        return static_cast<std::int64_t>(value);
    return value;
}

}  // namespace vitrana::projectjson
