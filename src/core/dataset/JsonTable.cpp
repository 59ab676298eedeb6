#include "core/dataset/JsonTable.h"

#include "core/dataset/JsonNesting.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace vitrana {
namespace {

using Json = nlohmann::json;

constexpr std::string_view Shape = "{\"records\": [...]} with one object per option and orientation";

// Line and column of a byte offset, both from 1.
FileProblem problemAt(std::string_view text, std::size_t offset, std::string what, std::string expected)
{
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const int column = static_cast<int>(offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1)) + 1;
    return {line, column, std::move(what), std::move(expected)};
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The line each element of the records array starts on: the values two
// levels inside the root object, in its array (the metadata beside it is
// an object).
std::vector<int> recordLines(std::string_view text)
{
    std::vector<int> lines;
    int line = 1;
    int depth = 0;
    bool inString = false;
    bool elementNext = false;
    bool inArray = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            ++line;
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (elementNext && !isBlank(c) && c != ']') {
            lines.push_back(line);
            elementNext = false;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            elementNext = ++depth == 2 && c == '[';
            inArray = depth == 2 ? elementNext : inArray;
        } else if (c == '}' || c == ']') {
            --depth;
            elementNext = false;
        } else if (c == ',' && depth == 2 && inArray) {
            elementNext = true;
        }
    }
    return lines;
}

// One field of a record: its name, its text as the CSV would hold it
// (nothing for an array or object) and its position in the record.
struct Field {
    std::string key;
    std::optional<std::string_view> text;
    int column = 0;
};

// Turns the records of a {"records": [...]} text into table rows as the
// parser meets them, without building the document: the header is the
// fields of the first record, and every record must hold the same ones.
// Problems with the records count only once the whole text has parsed and
// has the expected shape; until then they are held back.
class RecordsReader : public nlohmann::json_sax<Json> {
public:
    RecordsReader(std::string_view text, TextTable& table) : m_text(text), m_table(table), m_lines(recordLines(text)) {}

    // What makes the whole text unusable: malformed JSON, else a shape
    // other than one records array.
    std::optional<FileProblem> wholeTextProblem() const
    {
        if (m_syntax)
            return m_syntax;
        if (!m_shapeFine || !m_sawRecords)
            return FileProblem{1, 1, "the JSON text is not a list of records", std::string(Shape)};
        return std::nullopt;
    }
    std::vector<FileProblem>& recordProblems() { return m_problems; }

    bool null() override { return scalar(std::string()); }
    bool boolean(bool value) override { return scalar(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return scalar(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return scalar(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override { return scalar(text); }
    bool string(string_t& value) override { return scalar(std::move(value)); }
    bool binary(binary_t&) override { return scalar(std::nullopt); }

    bool start_object(std::size_t) override
    {
        if (m_depth == 1 && m_value == RootValue::Metadata)
            m_inMetadata = true;
        else if (m_depth == 2 && m_inMetadata)
            m_shapeFine = false;
        else if (m_depth == 2)
            startRecord();
        else
            container();
        ++m_depth;
        return true;
    }

    bool end_object() override
    {
        if (--m_depth == 2 && !m_inMetadata)
            endRecord();
        else if (m_depth == 1)
            m_inMetadata = false;
        return true;
    }

    bool start_array(std::size_t) override
    {
        if (m_depth == 1 && m_value == RootValue::Records)
            m_sawRecords = true;
        else
            container();
        ++m_depth;
        return true;
    }

    bool end_array() override
    {
        --m_depth;
        return true;
    }

    bool key(string_t& name) override
    {
        if (m_depth == 1) {
            rootKey(name);
        } else if (m_depth == 2 && m_inMetadata) {
            m_metadataKey = std::move(name);
        } else if (m_depth == 3) {
            m_fields.push_back({std::move(name), std::nullopt, static_cast<int>(m_fields.size()) + 1});
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override
    {
        // A number too large for a double is named where it starts; a
        // syntax error where the parser stopped.
        const bool tooLarge = error.id == 406;
        const std::size_t at = tooLarge ? position - std::min(position, token.size()) : position - (position > 0);
        m_syntax =
            problemAt(m_text, at, tooLarge ? "the number " + token + " is too large" : "the JSON text is malformed",
                      tooLarge ? "a finite decimal number" : "valid JSON");
        return false;
    }

private:
    // The root holds "records" and, before or after it, "metadata", each
    // once.
    enum class RootValue { None, Records, Metadata, Other };

    void rootKey(const std::string& name)
    {
        const bool again = (name == "records" && m_sawRecordsKey) || (name == "metadata" && m_sawMetadataKey);
        m_value = again                ? RootValue::Other
                  : name == "records"  ? RootValue::Records
                  : name == "metadata" ? RootValue::Metadata
                                       : RootValue::Other;
        m_shapeFine = m_shapeFine && m_value != RootValue::Other;
        m_sawRecordsKey = m_sawRecordsKey || m_value == RootValue::Records;
        m_sawMetadataKey = m_sawMetadataKey || m_value == RootValue::Metadata;
        if (m_value == RootValue::Metadata)
            m_metadataAt = m_text.find("\"metadata\"");
    }

    // A metadata item, at the line of its key.
    void metadataItem(std::string value)
    {
        const std::size_t at = m_text.find('"' + m_metadataKey + '"', m_metadataAt);
        const FileProblem place = problemAt(m_text, at == std::string_view::npos ? m_metadataAt : at, {}, {});
        m_table.metadata.push_back({std::move(m_metadataKey), std::move(value), place.line, place.column});
        m_metadataKey.clear();
    }

    // A value where the shape allows none, or the value of a field.
    bool scalar(std::optional<std::string> text)
    {
        if (m_depth == 2 && m_inMetadata && text)
            metadataItem(std::move(*text));
        else if (m_depth == 2 && m_inMetadata)
            m_shapeFine = false;
        else if (m_depth == 3 && !m_fields.empty() && !m_fields.back().text)
            m_fields.back().text = text ? std::optional(m_table.keep(std::move(*text))) : std::nullopt;
        else if (m_depth == 2)
            notAnObject();
        else if (m_depth <= 1)
            m_shapeFine = false;
        return true;
    }

    // An array or object: a record's field cannot hold one, and the root
    // must be an object holding the records array.
    void container()
    {
        if (m_depth == 0)
            return;
        if (m_depth == 1 || (m_depth == 2 && m_inMetadata))
            m_shapeFine = false;
        else if (m_depth == 2)
            notAnObject();
        else if (m_depth == 3 && !m_fields.empty() && !m_fields.back().text)
            m_fields.back().column = -m_fields.back().column;
    }

    int nextRecordLine() { return m_record < m_lines.size() ? m_lines[m_record++] : 1; }

    void notAnObject() { m_problems.push_back({nextRecordLine(), 1, "a record is not an object", std::string(Shape)}); }

    void startRecord()
    {
        m_line = nextRecordLine();
        m_fields.clear();
    }

    void endRecord()
    {
        if (m_table.header.empty()) {
            for (const Field& field : m_fields)
                m_table.header.push_back(field.key);
        }
        TableRow row{m_line, std::vector<TableCell>(m_table.header.size())};
        bool whole = true;
        for (const Field& field : m_fields)
            whole = take(row, field) && whole;
        if (whole && complete(row))
            m_table.rows.push_back(std::move(row));
    }

    bool take(TableRow& row, const Field& field)
    {
        const auto found = std::find(m_table.header.begin(), m_table.header.end(), field.key);
        const int column = std::abs(field.column);
        if (found == m_table.header.end()) {
            m_problems.push_back({row.line, column, "the field \"" + field.key + "\" is not in the first record",
                                  "the same fields in every record"});
            return false;
        }
        TableCell& cell = row.cells[static_cast<std::size_t>(found - m_table.header.begin())];
        if (field.column < 0 || !field.text) {
            m_problems.push_back({row.line, column, "the field \"" + field.key + "\" holds an array or object",
                                  "a number, text, true, false or null"});
            return false;
        }
        if (cell.column != 0) {
            m_problems.push_back(
                {row.line, column, "the field \"" + field.key + "\" appears twice in the record", "each field once"});
            return false;
        }
        cell = {*field.text, column};
        return true;
    }

    bool complete(const TableRow& row)
    {
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            if (row.cells[i].column == 0) {
                m_problems.push_back({row.line, 1, "the record lacks the field \"" + m_table.header[i] + "\"",
                                      "the same fields in every record"});
                return false;
            }
        }
        return true;
    }

    std::string_view m_text;
    TextTable& m_table;
    std::vector<int> m_lines;
    std::size_t m_record = 0;
    int m_depth = 0;
    RootValue m_value = RootValue::None;
    bool m_sawRecordsKey = false;
    bool m_sawMetadataKey = false;
    bool m_sawRecords = false;
    bool m_inMetadata = false;
    std::string m_metadataKey;
    std::size_t m_metadataAt = 0;
    bool m_shapeFine = true;
    int m_line = 1;
    std::vector<Field> m_fields;
    std::vector<FileProblem> m_problems;
    std::optional<FileProblem> m_syntax;
};

}  // namespace

TextTable jsonTable(std::string_view text, std::vector<FileProblem>& problems)
{
    if (const std::optional<std::size_t> tooDeep = tooDeepJsonAt(text)) {
        problems.push_back(problemAt(text, *tooDeep,
                                     "the JSON text nests deeper than " + std::to_string(MaxJsonNesting) + " levels",
                                     "a list of records of plain fields"));
        return {};
    }
    TextTable table;
    RecordsReader reader(text, table);
    Json::sax_parse(text.begin(), text.end(), &reader);
    if (std::optional<FileProblem> whole = reader.wholeTextProblem()) {
        problems.push_back(std::move(*whole));
        return {};
    }
    std::move(reader.recordProblems().begin(), reader.recordProblems().end(), std::back_inserter(problems));
    return table;
}

}  // namespace vitrana
