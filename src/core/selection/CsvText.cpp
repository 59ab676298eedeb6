/*
 * Wraps a text in quotes only when its content calls for it: a"b becomes "a""b", while empty text
 * stays empty.
 */
#include "core/selection/CsvText.h"

namespace vitrana {

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",;\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace vitrana
