/*
 * Turns faults found in an input file into short messages. problemLines sorts and formats them,
 * quotedText makes a piece of input fit on one line, and nearestName picks a suggestion by means
 * of editDistance. They share no state.
 */
#include "core/dataset/FileProblem.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace vitrana {
namespace {

// Levenshtein distance kept in one row: row[j] is the cost of turning the first i bytes of a into
// the first j of b.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, since it is the diagonal for the next j.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::optional<std::string_view> nearestName(std::string_view name, std::span<const std::string_view> names)
{
    std::optional<std::string_view> best;
    std::size_t bestDistance = 3;
    for (std::string_view known : names) {
        const std::size_t distance = editDistance(name, known);
        // The strict comparison keeps the earlier of two equally close names. A known name of 4
        // bytes allows one edit (1 * 3 <= 4), and two edits need at least 6.
        if (distance < bestDistance && distance * 3 <= known.size()) {
            best = known;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<std::string> problemLines(const std::string& fileName, std::vector<FileProblem> problems)
{
    // False sorts before true, so problems that follow from others come last; the stable sort
    // keeps problems at the same place in the order given.
    std::stable_sort(problems.begin(), problems.end(), [](const FileProblem& a, const FileProblem& b) {
        return std::tie(a.follows, a.line, a.column) < std::tie(b.follows, b.line, b.column);
    });
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < problems.size() && i < MaxShownProblems; ++i) {
        const FileProblem& p = problems[i];
        lines.push_back(fileName + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": " + p.what + " ("
                        + p.expected + ")");
    }
    // With 23 problems, 20 are listed and this line counts the other 3.
    if (problems.size() > MaxShownProblems)
        lines.push_back(fileName + ": " + std::to_string(problems.size() - MaxShownProblems) + " more problems");
    return lines;
}

std::string quotedText(std::string_view text, std::size_t longest)
{
    std::size_t shown = std::min(text.size(), longest);
    // Cut before a whole character, not inside one.
    while (shown < text.size() && shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80)
        --shown;
    std::string out = "\"";
    for (std::size_t i = 0; i < shown; ++i) {
        // Unsigned, or the bytes of UTF-8 characters could turn negative and be escaped as control
        // bytes.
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
