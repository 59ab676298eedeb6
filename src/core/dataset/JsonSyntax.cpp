/*
 * Locates the first fault of a JSON text. The nesting check runs first, so a bracket past the
 * limit is reported even when a syntax error stands before it. Only then does the parser run, with
 * SyntaxCheck turning its error into a FileProblem through problemAt.
 */
#include "core/dataset/JsonSyntax.h"

#include "core/dataset/JsonFaultFinder.h"
#include "core/dataset/JsonNesting.h"

#include <algorithm>

namespace vitrana {
namespace {

using Json = nlohmann::json;

// Takes every value and keeps the first fault, with its place.
class SyntaxCheck final : public JsonFaultFinder {
public:
    explicit SyntaxCheck(std::string_view text) : m_text(text) {}

    std::optional<FileProblem>& problem() { return m_problem; }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override
    {
        // A number too large for a double is named where it starts; a
        // syntax error where the parser stopped.
        const bool tooLarge = error.id == 406;
        // The position counts the bytes read so far. In [1e999] the number ends at 6 and its token
        // has 5 bytes, giving offset 1; a syntax error steps back to the last byte read. Both
        // subtractions stop at 0 rather than wrap.
        const std::size_t at = tooLarge ? position - std::min(position, token.size()) : position - (position > 0);
        m_problem =
            problemAt(m_text, at, tooLarge ? "the number " + token + " is too large" : "the JSON text is malformed",
                      tooLarge ? "a finite decimal number" : "valid JSON");
        return false;
    }

private:
    std::string_view m_text;
    std::optional<FileProblem> m_problem;
};

}  // namespace

FileProblem problemAt(std::string_view text, std::size_t offset, std::string what, std::string expected)
{
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const int column = static_cast<int>(offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1)) + 1;
    return {line, column, std::move(what), std::move(expected)};
}

std::optional<FileProblem> jsonSyntaxProblem(std::string_view text)
{
    if (const std::optional<std::size_t> tooDeep = tooDeepJsonAt(text))
        return problemAt(text, *tooDeep,
                         "the JSON text nests deeper than " + std::to_string(MaxJsonNesting) + " levels",
                         "a list of records of plain fields");
    SyntaxCheck check(text);
    // The result can be ignored, since the check holds the fault, or nothing.
    Json::sax_parse(text.begin(), text.end(), &check);
    return std::move(check.problem());
}

}  // namespace vitrana
