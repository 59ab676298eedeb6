#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

// Something wrong at a place in a file a user gave: lines and columns count
// from 1, the column being the field's position in its row.
struct FileProblem {
    int line = 1;
    int column = 1;
    std::string what;
    std::string expected;
    // What may follow from another problem (an option lacking the row a
    // faulty one would have given) is listed after those that do not.
    bool follows = false;
};

// The problems in file order, those that follow from others after the rest,
// as "FILE:LINE:COLUMN: what (expected)", at most
// the first MaxShown, then one line saying how many more there are.
std::vector<std::string> problemLines(const std::string& fileName, std::vector<FileProblem> problems);

inline constexpr std::size_t MaxShownProblems = 20;

// A text quoted for a one-line message: control bytes shown escaped, so
// that a line break in it cannot split the line, and a text longer than
// `longest` bytes cut before a whole character, ending in "…".
inline constexpr std::size_t LongestQuotedField = 40;
std::string quotedText(std::string_view text, std::size_t longest = LongestQuotedField);

// The name of a list that a misspelt one most likely meant: the closest by
// edit distance, at most two edits away and no more than a third of the
// name changed; none when nothing is that close.
std::optional<std::string_view> nearestName(std::string_view name, std::span<const std::string_view> names);

}  // namespace vitrana
