// The orientation lookup matches exactly one name, exactly: checked against
// the eight names and their codes written out here, not read from the code.
#include "core/dataset/Options.h"
#include "core/selection/OrientationLookup.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 8> Compass = {"North", "North East", "East", "South East",
                                                     "South", "South West", "West", "North West"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto code = vitrana::orientationCode(text);
    int expected = 0;
    for (std::size_t i = 0; i < Compass.size(); ++i) {
        if (Compass[i] == text)
            expected = static_cast<int>(i) + 1;
    }
    if (code.value_or(0) != expected)
        std::abort();
    return 0;
}
