#pragma once

#include <optional>
#include <string_view>

namespace vitrana {

// The orientation code (1..8) of a text that is exactly one of the eight
// orientation names, compared case-sensitively over the whole text.
std::optional<int> orientationCode(std::string_view text);

}  // namespace vitrana
