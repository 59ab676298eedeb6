// Any finite double's range-box text reads back as the value rounded to 15
// significant digits.
#include "core/selection/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size != sizeof(double))
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const std::string text = vitrana::numberToText(value);
    if (!std::isfinite(value))
        return 0;
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    const double expected = std::strtod(rounded, nullptr);
    char* end = nullptr;
    const double back = std::strtod(text.c_str(), &end);
    if (*end != '\0' || back != expected)
        std::abort();
    if (text.find(',') != std::string::npos
        || (text.size() > 1 && text.back() == '0' && text.find('.') != std::string::npos
            && text.find('E') == std::string::npos))
        std::abort();  // no separator but ".", no trailing zero after it
    return 0;
}
