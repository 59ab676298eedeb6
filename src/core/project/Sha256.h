#pragma once

#include <string>
#include <string_view>

namespace vitrana {

// The SHA-256 of the bytes (FIPS 180-4) as 64 lower-case hex digits, as a
// project file keeps its dataset's.
std::string sha256Hex(std::string_view bytes);

}  // namespace vitrana
