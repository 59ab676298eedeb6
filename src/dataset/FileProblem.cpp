/*
 * Turns problems found in a file into lines of text for display, and quotes pieces of its text so
 * that control characters show and long ones are shortened.
 */
#include "FileProblem.h"

#include <algorithm>
#include <cstdio>

namespace vitrana {

std::vector<std::string> problemLines(const std::string& fileName, std::vector<FileProblem> problems)
{
    // Sorts the function's own copy; problems at the same line and column stay in the order they
    // were found.
    std::stable_sort(problems.begin(), problems.end(), [](const FileProblem& a, const FileProblem& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < problems.size() && i < MaxShownProblems; ++i) {
        const FileProblem& p = problems[i];
        lines.push_back(fileName + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": " + p.what + " ("
                        + p.expected + ")");
    }
    if (problems.size() > MaxShownProblems)
        lines.push_back(fileName + ": " + std::to_string(problems.size() - MaxShownProblems) + " more problems");
    return lines;
}

std::string quotedText(std::string_view text, std::size_t longest)
{
    // Counts bytes, not characters: with a limit of 1, the two-byte "é" is left out whole and only
    // the ellipsis appears between the quotes.
    std::size_t shown = std::min(text.size(), longest);
    // Cut before a whole character, not inside one.
    while (shown < text.size() && shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80)
        --shown;
    std::string out = "\"";
    for (std::size_t i = 0; i < shown; ++i) {
        // Unsigned, so that bytes of 0x80 and above are not taken for negative values and escaped
        // as control characters.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += text[i];
        }
    }
    return out + (shown < text.size() ? "…\"" : "\"");
}

}  // namespace vitrana
