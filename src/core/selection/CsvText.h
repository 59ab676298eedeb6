#pragma once

#include <string>
#include <string_view>

namespace vitrana {

// A CSV field: as it is, or quoted with inner quotes doubled when it holds a
// comma, semicolon, quote or line break.
std::string csvField(std::string_view text);

}  // namespace vitrana
