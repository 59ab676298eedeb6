/*
 * Finds excess nesting in one pass without parsing, so malformed text is accepted too.
 */
#include "core/dataset/JsonNesting.h"

namespace vitrana {

std::optional<std::size_t> tooDeepJsonAt(std::string_view json)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inText) {
            // Skips the escaped character, so that \" does not end the text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // Lists and objects count alike: the 65th open bracket is reported.
            if (++depth > MaxJsonNesting)
                return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace vitrana
