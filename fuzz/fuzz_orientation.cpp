// The orientation lookup matches exactly one name, exactly.
#include "Options.h"
#include "OrientationLookup.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto code = vitrana::orientationCode(text);
    int matches = 0;
    for (std::string_view name : vitrana::OrientationNames)
        matches += name == text ? 1 : 0;
    if ((code.has_value() ? 1 : 0) != matches)
        std::abort();
    if (code && vitrana::orientationName(*code) != text)
        std::abort();
    return 0;
}
