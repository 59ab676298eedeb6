#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vitrana {

// Line and column (both from 1, the column in characters) of a place in a
// text.
struct TextPosition {
    int line = 1;
    int column = 1;
};

// The position of a byte offset in a UTF-8 text.
TextPosition positionOfOffset(std::string_view text, std::size_t offset);

// What makes a text not JSON, as the parser says it, and where: the
// position of the last byte it read.
struct JsonProblem {
    TextPosition position;
    std::string what;
};
// Nothing when the text is JSON.
std::optional<JsonProblem> jsonProblem(std::string_view json);

// Where the value a JSON pointer ("/criteria/cost/threshold") names begins
// in a JSON text that parses; the start of the text when it names none.
TextPosition positionOfPointer(std::string_view json, const std::string& pointer);

}  // namespace vitrana
