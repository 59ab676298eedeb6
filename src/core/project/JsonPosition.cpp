#include "core/project/JsonPosition.h"

#include "core/dataset/JsonFaultFinder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <vector>

namespace vitrana {
namespace {

// An iterator over the text that tells how far the parser has read, so
// that the events below know where they are.
struct ReadingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    const char** readUpTo = nullptr;

    reference operator*() const { return *at; }
    ReadingIterator& operator++()
    {
        *readUpTo = ++at;
        return *this;
    }
    ReadingIterator operator++(int)
    {
        ReadingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const ReadingIterator& other) const { return at == other.at; }
};

// A key as a JSON pointer writes it: "~" as "~0", "/" as "~1".
std::string pointerToken(const std::string& key)
{
    std::string token;
    for (char c : key) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

bool isTokenCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// Where the token ending before `end` starts: its opening quote for a
// text, its first character for a number or a literal, the bracket itself
// for an array or object.
std::size_t tokenStart(std::string_view text, std::size_t end)
{
    std::size_t at = end;
    if (at == 0)
        return 0;
    if (text[at - 1] == '{' || text[at - 1] == '[')
        return at - 1;
    if (text[at - 1] == '"') {
        for (std::size_t quote = at - 1; quote-- > 0;) {
            std::size_t slashes = 0;
            while (quote > slashes && text[quote - slashes - 1] == '\\')
                ++slashes;
            if (text[quote] == '"' && slashes % 2 == 0)
                return quote;
        }
        return 0;
    }
    // A number is only known to end at the character after it.
    if (!isTokenCharacter(text[at - 1]))
        --at;
    while (at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1])))
        --at;
    while (at > 0 && isTokenCharacter(text[at - 1]))
        --at;
    return at;
}

// Follows the parse event by event, building the pointer of each value,
// and notes where the one sought ends.
class PointerSeeker : public nlohmann::json_sax<nlohmann::json> {
public:
    PointerSeeker(std::string target, const char* const& readUpTo, const char* begin)
        : m_target(std::move(target)), m_readUpTo(readUpTo), m_begin(begin)
    {
    }

    std::optional<std::size_t> found;

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool string(string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return scalar(); }
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override
    {
        m_frames.back().key = pointerToken(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame {
        bool array = false;
        std::size_t next = 0;
        std::string key;
    };

    std::string pathHere() const
    {
        std::string path;
        for (const Frame& frame : m_frames)
            path += '/' + (frame.array ? std::to_string(frame.next) : frame.key);
        return path;
    }
    void note()
    {
        if (!found && pathHere() == m_target)
            found = static_cast<std::size_t>(m_readUpTo - m_begin);
    }
    void advance()
    {
        if (!m_frames.empty() && m_frames.back().array)
            ++m_frames.back().next;
    }
    bool scalar()
    {
        note();
        advance();
        return true;
    }
    bool open(bool array)
    {
        note();
        m_frames.push_back({array, 0, {}});
        return true;
    }
    bool close()
    {
        m_frames.pop_back();
        advance();
        return true;
    }

    std::string m_target;
    const char* const& m_readUpTo;
    const char* m_begin;
    std::vector<Frame> m_frames;
};

// Reads a text to its first fault, if any, building nothing.
class ProblemFinder final : public JsonFaultFinder {
public:
    std::optional<std::pair<std::size_t, std::string>> problem;

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override
    {
        problem.emplace(position, error.what());
        return false;
    }
};

// The parser's message without its tag ("[json.exception.parse_error.101]")
// and its own position, which the caller gives in the program's form.
std::string plainMessage(std::string what)
{
    if (what.starts_with('[')) {
        const std::size_t end = what.find("] ");
        what.erase(0, end == std::string::npos ? 0 : end + 2);
    }
    if (what.starts_with("parse error")) {
        const std::size_t colon = what.find(": ");
        what.erase(0, colon == std::string::npos ? 0 : colon + 2);
    }
    return what;
}

}  // namespace

std::optional<JsonProblem> jsonProblem(std::string_view json)
{
    ProblemFinder finder;
    nlohmann::json::sax_parse(json, &finder);
    if (!finder.problem)
        return std::nullopt;
    const std::size_t at = finder.problem->first > 0 ? finder.problem->first - 1 : 0;
    return JsonProblem{positionOfOffset(json, at), plainMessage(finder.problem->second)};
}

TextPosition positionOfOffset(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    TextPosition position;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++position.column;
        }
    }
    return position;
}

TextPosition positionOfPointer(std::string_view json, const std::string& pointer)
{
    const char* readUpTo = json.data();
    PointerSeeker seeker(pointer, readUpTo, json.data());
    ReadingIterator first{json.data(), &readUpTo};
    ReadingIterator last{json.data() + json.size(), &readUpTo};
    nlohmann::json::sax_parse(first, last, &seeker);
    return positionOfOffset(json, seeker.found ? tokenStart(json, *seeker.found) : 0);
}

}  // namespace vitrana
