#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vitrana {

// How deep arrays and objects may nest in a JSON file we read: far past
// what any of our files holds, far short of what could exhaust a stack.
inline constexpr int MaxJsonNesting = 64;

// The offset of the first "[" or "{" that opens a level past MaxJsonNesting,
// brackets inside texts aside; none when the text nests no deeper.
std::optional<std::size_t> tooDeepJsonAt(std::string_view json);

}  // namespace vitrana
