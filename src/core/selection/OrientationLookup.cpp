/*
 * Finds an orientation's code by comparing the text with each name in turn, giving nullopt without
 * a match.
 */
#include "core/selection/OrientationLookup.h"

#include "core/dataset/Options.h"

namespace vitrana {

std::optional<int> orientationCode(std::string_view text)
{
    for (int code = 1; code <= OrientationCount; ++code) {
        if (text == orientationName(code))
            return code;
    }
    return std::nullopt;
}

}  // namespace vitrana
