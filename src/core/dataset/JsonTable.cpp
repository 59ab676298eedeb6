#include "core/dataset/JsonTable.h"

#include "core/dataset/JsonSyntax.h"
#include "core/dataset/RegularFile.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace vitrana {
namespace {

namespace ondemand = simdjson::ondemand;
using simdjson::ondemand::json_type;

static_assert(simdjson::SIMDJSON_PADDING <= ReadingSlack, "a file's bytes keep the room the parser reads past them");

constexpr std::string_view Shape = "{\"records\": [...]} with one object per option and orientation";

std::string_view withoutTrailingBlanks(std::string_view token)
{
    const std::size_t last = token.find_last_not_of(" \t\r\n");
    return token.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// Lines and columns of offsets met in ascending order, counted once.
class Places {
public:
    explicit Places(std::string_view text) : m_text(text) {}

    std::size_t offsetOf(const char* at) const { return static_cast<std::size_t>(at - m_text.data()); }
    int lineOf(const char* at)
    {
        const std::size_t offset = offsetOf(at);
        while (const void* newline = std::memchr(m_text.data() + m_counted, '\n', offset - m_counted)) {
            m_counted = offsetOf(static_cast<const char*>(newline)) + 1;
            m_lineStart = m_counted;
            ++m_line;
        }
        m_counted = offset;
        return m_line;
    }
    int columnOf(const char* at) const { return static_cast<int>(offsetOf(at) - m_lineStart) + 1; }

private:
    std::string_view m_text;
    std::size_t m_counted = 0;
    std::size_t m_lineStart = 0;
    int m_line = 1;
};

// One field of a record: its name, its text as the CSV would hold it
// (nothing for an array or object) and its position in the record.
struct Field {
    std::string_view key;
    std::optional<std::string_view> text;
    int column = 0;
    // Named as the header's field in its place.
    bool inPlace = false;
};

// Walks the records of a {"records": [...]} text as the parser meets them,
// handing each to the taker as a row: the header is the fields of the first
// record, and every record must hold the same ones. Texts are views of the
// file's text but where an escape had to be undone. Any fault of the JSON
// itself ends the walk with a simdjson error.
class RecordsWalk {
public:
    RecordsWalk(std::string_view text, TextTable& table, RowTaker& taker)
        : m_places(text), m_table(table), m_taker(taker)
    {
    }

    void root(ondemand::document& document)
    {
        if (json_type(document.type()) != json_type::object) {
            m_shapeFine = false;
            return;
        }
        for (ondemand::field item : document.get_object()) {
            const std::string_view name = unescapedKey(item);
            if (name == "records" && !m_sawRecords && json_type(item.value().type()) == json_type::array) {
                m_sawRecords = true;
                records(item.value().get_array());
            } else if (name == "metadata" && !m_sawMetadata && json_type(item.value().type()) == json_type::object) {
                m_sawMetadata = true;
                metadata(item.value().get_object());
            } else {
                m_shapeFine = false;
            }
            if (!m_shapeFine)
                return;
        }
        // Only the end of the text may follow the root.
        if (document.current_location().error() != simdjson::OUT_OF_BOUNDS)
            throw simdjson::simdjson_error(simdjson::TRAILING_CONTENT);
    }

    // What makes the whole text unusable when the JSON is sound: a shape
    // other than one records array beside, at most, one metadata object.
    std::optional<FileProblem> shapeProblem() const
    {
        if (m_shapeFine && m_sawRecords)
            return std::nullopt;
        return FileProblem{1, 1, "the JSON text is not a list of records", std::string(Shape)};
    }
    std::vector<FileProblem>& recordProblems() { return m_problems; }

private:
    static std::string_view unescapedKey(ondemand::field& item) { return item.unescaped_key(); }

    // Whether a key is written as the name, without escapes: most records
    // name their fields as the first did, in its order.
    static bool keyIs(ondemand::field& item, std::string_view name)
    {
        const char* raw = item.key().raw();
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (raw[i] != name[i] || raw[i] == '"' || raw[i] == '\\')
                return false;
        }
        return raw[name.size()] == '"';
    }

    // A key's text as written, where it holds no escape; its unescaped
    // copy in the parser's buffer where it does.
    static std::string_view key(ondemand::field& item)
    {
        const char* start = item.key().raw();
        const char* end = start;
        bool escaped = false;
        while (*end != '"') {
            escaped = escaped || *end == '\\';
            end += *end == '\\' ? 2 : 1;
        }
        return escaped ? unescapedKey(item) : std::string_view(start, static_cast<std::size_t>(end - start));
    }

    // The text of a scalar as the CSV would hold it: a number as written,
    // true or false, null as nothing; nothing at all for an array or object.
    std::optional<std::string_view> scalarText(ondemand::value& value)
    {
        switch (json_type(value.type())) {
        case json_type::string: {
            const std::string_view quoted = withoutTrailingBlanks(value.raw_json_token());
            const std::string_view text = quoted.substr(1, quoted.size() - 2);
            if (text.find('\\') == std::string_view::npos)
                return text;
            return m_table.keep(std::string(std::string_view(value.get_string())));
        }
        case json_type::number: {
            const std::string_view text = withoutTrailingBlanks(value.raw_json_token());
            [[maybe_unused]] const double checked = value.get_double();
            return text;
        }
        case json_type::boolean: return bool(value.get_bool()) ? "true" : "false";
        case json_type::null:
            if (!bool(value.is_null()))
                throw simdjson::simdjson_error(simdjson::N_ATOM_ERROR);
            return std::string_view();
        default: return std::nullopt;
        }
    }

    void metadata(ondemand::object items)
    {
        for (ondemand::field item : items) {
            const char* at = item.key().raw() - 1;
            std::string name(unescapedKey(item));
            const std::optional<std::string_view> value = scalarText(item.value());
            if (!value) {
                m_shapeFine = false;
                return;
            }
            const int line = m_places.lineOf(at);
            m_table.metadata.push_back({std::move(name), std::string(*value), line, m_places.columnOf(at)});
        }
    }

    void records(ondemand::array elements)
    {
        for (ondemand::value element : elements) {
            const int line = m_places.lineOf(element.raw_json_token().data());
            if (json_type(element.type()) == json_type::object)
                record(element.get_object(), line);
            else
                m_problems.push_back({line, 1, "a record is not an object", std::string(Shape)});
        }
    }

    void record(ondemand::object fields, int line)
    {
        m_fields.clear();
        for (ondemand::field field : fields) {
            const std::size_t at = m_fields.size();
            const bool inPlace = m_headerUnique && at < m_table.header.size() && keyIs(field, m_table.header[at]);
            const std::string_view name = inPlace ? std::string_view(m_table.header[at]) : key(field);
            m_fields.push_back({name, scalarText(field.value()), static_cast<int>(at) + 1, inPlace});
        }
        if (m_table.header.empty()) {
            for (const Field& field : m_fields)
                m_table.header.emplace_back(field.key);
            std::vector<std::string_view> sorted(m_table.header.begin(), m_table.header.end());
            std::sort(sorted.begin(), sorted.end());
            m_headerUnique = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
            m_taker.header(m_table);
        }
        m_row.line = line;
        m_row.cells.assign(m_table.header.size(), TableCell{});
        bool whole = true;
        for (const Field& field : m_fields)
            whole = take(field) && whole;
        if (whole && complete())
            m_taker.row(m_table, m_row);
    }

    // The header's position of a field: its first, should the first record
    // name it twice.
    std::optional<std::size_t> positionOf(const Field& field) const
    {
        const auto& header = m_table.header;
        if (field.inPlace)
            return static_cast<std::size_t>(field.column - 1);
        const auto found = std::find(header.begin(), header.end(), field.key);
        if (found == header.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - header.begin());
    }

    bool take(const Field& field)
    {
        const std::optional<std::size_t> position = positionOf(field);
        const std::string name(field.key);
        if (!position) {
            m_problems.push_back({m_row.line, field.column, "the field \"" + name + "\" is not in the first record",
                                  "the same fields in every record"});
            return false;
        }
        TableCell& cell = m_row.cells[*position];
        if (!field.text) {
            m_problems.push_back({m_row.line, field.column, "the field \"" + name + "\" holds an array or object",
                                  "a number, text, true, false or null"});
            return false;
        }
        if (cell.column != 0) {
            m_problems.push_back({m_row.line, field.column, "the field \"" + name + "\" appears twice in the record",
                                  "each field once"});
            return false;
        }
        cell = {*field.text, field.column};
        return true;
    }

    bool complete()
    {
        for (std::size_t i = 0; i < m_row.cells.size(); ++i) {
            if (m_row.cells[i].column == 0) {
                m_problems.push_back({m_row.line, 1, "the record lacks the field \"" + m_table.header[i] + "\"",
                                      "the same fields in every record"});
                return false;
            }
        }
        return true;
    }

    Places m_places;
    TextTable& m_table;
    RowTaker& m_taker;
    bool m_sawRecords = false;
    bool m_sawMetadata = false;
    bool m_shapeFine = true;
    bool m_headerUnique = true;
    std::vector<Field> m_fields;
    TableRow m_row;
    std::vector<FileProblem> m_problems;
};

// The text with the room past its end the parser reads: in place when the
// caller's buffer has it, else a copy the table keeps.
std::string_view paddedText(std::string_view text, std::size_t readable, TextTable& table)
{
    if (readable >= text.size() + simdjson::SIMDJSON_PADDING)
        return text;
    std::string copy;
    copy.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    copy.assign(text);
    return table.keep(std::move(copy));
}

}  // namespace

bool splitJson(std::string_view text, std::size_t readable, TextTable& table, RowTaker& taker,
               std::vector<FileProblem>& problems)
{
    const std::string_view padded = paddedText(text, readable, table);
    RecordsWalk walk(padded, table, taker);
    bool sound = true;
    try {
        ondemand::parser parser;
        ondemand::document document = parser.iterate(padded, padded.size() + simdjson::SIMDJSON_PADDING);
        walk.root(document);
    } catch (const simdjson::simdjson_error&) {
        sound = false;
    }
    std::optional<FileProblem> whole = walk.shapeProblem();
    // The walk skips what a record's field holds, so only a walk that met
    // nothing amiss vouches for the whole text; else the slower check that
    // places a fault has the first word.
    if (!sound || whole || !walk.recordProblems().empty()) {
        if (std::optional<FileProblem> syntax = jsonSyntaxProblem(text))
            whole = std::move(syntax);
        else if (!sound && !whole)
            whole = FileProblem{1, 1, "the JSON text is malformed", "valid JSON"};
    }
    if (whole) {
        problems.push_back(std::move(*whole));
        return false;
    }
    std::move(walk.recordProblems().begin(), walk.recordProblems().end(), std::back_inserter(problems));
    return true;
}

}  // namespace vitrana
