#pragma once

#include "core/dataset/FileProblem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vitrana {

// Line and column of a byte offset of the text, both from 1.
FileProblem problemAt(std::string_view text, std::size_t offset, std::string what, std::string expected);

// Where a JSON text is not JSON, checked byte by byte: arrays and objects
// nested past MaxJsonNesting where the level opens, malformed JSON where a
// parser stops, a number too large for a double where it starts; nothing
// when the text is sound. Slower than the reader that found the fault,
// which knows only that there is one.
std::optional<FileProblem> jsonSyntaxProblem(std::string_view text);

}  // namespace vitrana
