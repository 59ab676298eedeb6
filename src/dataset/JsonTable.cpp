/*
 * Reads a JSON list of records into the same kind of table as a CSV file gives. jsonTable parses
 * the text and checks its outer shape, then recordLines scans the raw text again for the lines on
 * which records open, because the parsed values do not carry them. RecordReader takes the records
 * in order: the first object sets the header, and later ones are matched to it by field name. A
 * record with a problem is reported and left out, and reading goes on with the next.
 */
#include "JsonTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vitrana {
namespace {

using Json = nlohmann::ordered_json;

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

// The line of each "{" that opens a record: objects two levels inside the
// root object, which holds only the array of records.
std::vector<int> recordLines(std::string_view text)
{
    // Expects text that has already parsed, so brackets balance and strings are closed.
    std::vector<int> lines;
    int line = 1;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            ++line;
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // The root object is depth 1 and the array depth 2, so a record opens at depth 3;
            // objects nested in a record lie deeper and are passed over.
            if (++depth == 3 && c == '{')
                lines.push_back(line);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return lines;
}

// A scalar as the CSV would hold it; nothing for arrays and objects.
std::optional<std::string> fieldText(const Json& value)
{
    // Taken as the bare text, since dump() would put quotes round it.
    if (value.is_string())
        return value.get<std::string>();
    // Null becomes the empty text, the same as an empty CSV field.
    if (value.is_null())
        return std::string();
    if (value.is_number() || value.is_boolean())
        return value.dump();
    return std::nullopt;
}

class RecordReader {
public:
    RecordReader(TextTable& table, std::vector<FileProblem>& problems) : m_table(table), m_problems(problems) {}

    void read(const Json& record, int line)
    {
        if (!record.is_object()) {
            m_problems.push_back({line, 1, "a record is not an object", std::string(Shape)});
            return;
        }
        if (m_table.header.empty()) {
            // The ordered JSON type keeps the fields as the file has them, so the header follows
            // the first record's order.
            for (const auto& item : record.items())
                m_table.header.push_back(item.key());
        }
        // Cells start with column 0, which checkComplete reads as not yet filled.
        TableRow row{line, std::vector<TableCell>(m_table.header.size())};
        int column = 0;
        bool whole = true;
        for (const auto& item : record.items())
            whole = take(row, item.key(), item.value(), ++column) && whole;
        whole = checkComplete(row) && whole;
        if (whole)
            m_table.rows.push_back(std::move(row));
    }

private:
    bool take(TableRow& row, const std::string& key, const Json& value, int column)
    {
        const auto found = std::find(m_table.header.begin(), m_table.header.end(), key);
        if (found == m_table.header.end()) {
            m_problems.push_back({row.line, column, "the field \"" + key + "\" is not in the first record",
                                  "the same fields in every record"});
            return false;
        }
        const std::optional<std::string> text = fieldText(value);
        if (!text) {
            m_problems.push_back({row.line, column, "the field \"" + key + "\" holds an array or object",
                                  "a number, text, true, false or null"});
            return false;
        }
        // The cell goes where the header has the field, while column keeps its place in this
        // record, so records may list their fields in differing orders.
        row.cells[static_cast<std::size_t>(found - m_table.header.begin())] = {m_table.keep(std::move(*text)), column};
        return true;
    }

    bool checkComplete(const TableRow& row)
    {
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            if (row.cells[i].column == 0) {
                // Reports the first lacking field only.
                m_problems.push_back({row.line, 1, "the record lacks the field \"" + m_table.header[i] + "\"",
                                      "the same fields in every record"});
                return false;
            }
        }
        return true;
    }

    TextTable& m_table;
    std::vector<FileProblem>& m_problems;
};

}  // namespace

TextTable jsonTable(std::string_view text, std::vector<FileProblem>& problems)
{
    TextTable table;
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The parser counts bytes from 1 and gives 0 when it has no position; problemAt wants an
        // offset from 0.
        problems.push_back(problemAt(text, e.byte == 0 ? 0 : e.byte - 1, "the JSON text is malformed", "valid JSON"));
        return table;
    }
    // The order matters: operator[] would add a missing "records" to the root, so contains is
    // asked first.
    if (!root.is_object() || root.size() != 1 || !root.contains("records") || !root["records"].is_array()) {
        problems.push_back({1, 1, "the JSON text is not a list of records", std::string(Shape)});
        return table;
    }
    const std::vector<int> lines = recordLines(text);
    RecordReader reader(table, problems);
    const Json& records = root["records"];
    for (std::size_t i = 0; i < records.size(); ++i)
        reader.read(records[i], i < lines.size() ? lines[i] : 1);
    return table;
}

}  // namespace vitrana
