/*
 * Turns CSV text into a header and rows of cells, and reports what does not fit by line and
 * column. splitCsv picks the separator from the first row, has CsvSplitter cut the text into raw
 * rows, then checks each row against the header's width. The splitter makes one forward pass; its
 * methods share the position, the line count and a failure flag that ends the pass at the first
 * badly quoted field. A row of the wrong width is left out, but the rows after it are still read.
 */
#include "CsvTable.h"

namespace vitrana {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct RawRow {
    int line = 0;
    std::vector<std::string> fields;
};

// ";" when the first row has one outside quotes.
char separatorOf(std::string_view text)
{
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\n')
            break;
        else if (!quoted && c == ';')
            return ';';
    }
    return ',';
}

// Walks the text field by field, counting lines.
class CsvSplitter {
public:
    CsvSplitter(std::string_view text, char separator, std::vector<FileProblem>& problems)
        : m_text(text), m_separator(separator), m_problems(problems)
    {
    }

    std::vector<RawRow> rows()
    {
        std::vector<RawRow> rows;
        while (m_at < m_text.size() && !m_failed) {
            RawRow row = nextRow();
            // A blank line arrives as one empty field; dropping it here keeps it from being
            // reported as a row of the wrong width.
            const bool blank = row.fields.size() == 1 && row.fields.front().empty();
            if (!blank && !m_failed)
                rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return m_text[m_at]; }
    bool atLineEnd() const
    {
        // Only "\n" and "\r\n" end a row; a '\r' on its own is kept as part of the field.
        return atEnd() || peek() == '\n' || (peek() == '\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '\n');
    }

    RawRow nextRow()
    {
        // The starting line is noted first, because a quoted field with line breaks in it moves
        // m_line on.
        RawRow row{m_line, {}};
        for (;;) {
            const int column = static_cast<int>(row.fields.size()) + 1;
            // A field is read before any separator is looked for, so "a," at the end of the text
            // gives two fields, the second empty.
            row.fields.push_back(!atEnd() && peek() == '"' ? quotedField(column) : plainField());
            if (m_failed)
                return row;
            if (!atEnd() && peek() == m_separator) {
                ++m_at;
                continue;
            }
            endLine();
            return row;
        }
    }

    std::string plainField()
    {
        std::string field;
        while (!atEnd() && peek() != m_separator && !atLineEnd())
            field += m_text[m_at++];
        return field;
    }

    std::string quotedField(int column)
    {
        const int openedOn = m_line;
        std::string field;
        ++m_at;
        while (!atEnd()) {
            const char c = m_text[m_at++];
            if (c != '"') {
                m_line += c == '\n' ? 1 : 0;
                field += c;
            } else if (!atEnd() && peek() == '"') {
                // A doubled quote inside a quoted field stands for one quote character and does
                // not close the field.
                field += '"';
                ++m_at;
            } else {
                checkAfterQuote(column);
                return field;
            }
        }
        // Reported where the field was opened, since m_line has by now run on to the end of the
        // text.
        fail(openedOn, column, "a quoted field is not closed", "a closing quote before the end of the file");
        return field;
    }

    void checkAfterQuote(int column)
    {
        if (!atEnd() && peek() != m_separator && !atLineEnd())
            fail(m_line, column, "text follows the closing quote of a field",
                 "the separator or the end of the line after a closing quote");
    }

    void endLine()
    {
        if (!atEnd() && peek() == '\r')
            ++m_at;
        if (!atEnd() && peek() == '\n') {
            ++m_at;
            ++m_line;
        }
    }

    void fail(int line, int column, std::string what, std::string expected)
    {
        m_problems.push_back({line, column, std::move(what), std::move(expected)});
        m_failed = true;
    }

    std::string_view m_text;
    char m_separator;
    std::vector<FileProblem>& m_problems;
    std::size_t m_at = 0;
    int m_line = 1;
    bool m_failed = false;
};

TableRow tableRow(RawRow raw, std::size_t width, std::vector<FileProblem>& problems)
{
    TableRow row{raw.line, {}};
    if (raw.fields.size() != width) {
        // Points at the first missing or first surplus field: under a header of 5, a row of 3
        // gives column 4 and a row of 7 gives column 6.
        const std::size_t column = std::min(raw.fields.size(), width) + 1;
        problems.push_back({raw.line, static_cast<int>(column),
                            "the row has " + std::to_string(raw.fields.size()) + " fields",
                            "as many as the header's " + std::to_string(width)});
        return row;
    }
    for (std::size_t i = 0; i < raw.fields.size(); ++i)
        row.cells.push_back({std::move(raw.fields[i]), static_cast<int>(i) + 1});
    return row;
}

}  // namespace

TextTable splitCsv(std::string_view text, std::vector<FileProblem>& problems)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    TextTable table;
    const char separator = separatorOf(text);
    // With ";" between the fields, a comma is free to be the decimal sign.
    table.decimalComma = separator == ';';
    std::vector<RawRow> rows = CsvSplitter(text, separator, problems).rows();
    if (rows.empty())
        return table;
    table.header = std::move(rows.front().fields);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        TableRow row = tableRow(std::move(rows[r]), table.header.size(), problems);
        // The header has at least one field, so a row without cells can only be one that tableRow
        // has reported.
        if (!row.cells.empty())
            table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace vitrana
