/*
 * Splits CSV text in one forward pass, handing rows on as they are completed. The separator is
 * settled first by a look at the first row; then a splitter moves a single position through the
 * text, field by field, and counts lines as it goes so that problems can name their place. Cells
 * are views of the caller's text or of texts the table keeps, so both must outlive them. A row of
 * the wrong width is reported and passed over, while a quoting error ends the split.
 */
#include "core/dataset/CsvTable.h"

namespace vitrana {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The text from its first line that is not a "#" line.
std::string_view withoutLeadingMetadata(std::string_view text)
{
    // Skipped so that a ";" in a metadata line, as in "# source: a; b", does not settle the
    // separator. A last line without a line end leaves nothing.
    while (text.starts_with('#')) {
        const std::size_t end = text.find('\n');
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return text;
}

// ";" when the first row has one outside quotes.
char separatorOf(std::string_view text)
{
    // A doubled quote flips this twice and so leaves it as it was.
    bool quoted = false;
    for (char c : withoutLeadingMetadata(text)) {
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
    CsvSplitter(std::string_view text, char separator, TextTable& table, std::vector<FileProblem>& problems)
        : m_text(text), m_separator(separator), m_table(table), m_problems(problems)
    {
    }

    // Hands each row after the header to the taker as it is split, the
    // header to the table; a row of another width than the header's is a
    // problem and is not handed on.
    void split(RowTaker& taker)
    {
        bool sawHeader = false;
        // One row is refilled on each pass, which saves allocating cells for each record.
        TableRow row;
        while (m_at < m_text.size() && !m_failed) {
            // The position is at the start of a line here, so a "#" within a row or a quoted field
            // is not taken for metadata. A first cell that begins with "#" has to be quoted.
            if (peek() == '#') {
                metadataLine(!sawHeader);
                continue;
            }
            nextRow(row);
            // A line holding just an empty quoted field counts as blank too, whereas one with a
            // separator has two cells and does not.
            const bool blank = row.cells.size() == 1 && row.cells.front().text.empty();
            if (blank || m_failed)
                continue;
            if (!sawHeader) {
                sawHeader = true;
                m_table.headerLine = row.line;
                for (const TableCell& name : row.cells)
                    m_table.header.emplace_back(name.text);
                // Comes once, before any row, so a taker can match its columns to the header
                // first.
                taker.header(m_table);
            } else if (checkWidth(row)) {
                taker.row(m_table, row);
            }
        }
    }

private:
    // A "# key: value" line: an item of the file's provenance before the
    // header, a problem after it.
    void metadataLine(bool beforeHeader)
    {
        const std::size_t start = m_at;
        while (!atLineEnd())
            ++m_at;
        const std::string_view line = m_text.substr(start + 1, m_at - start - 1);
        // Taken before endLine() moves the count on to the next line.
        const int number = m_line;
        endLine();
        if (!beforeHeader) {
            m_problems.push_back(
                {number, 1, "a metadata line after the header", "\"# key: value\" lines before the header only"});
            return;
        }
        // The first colon divides the line, so a value may hold more of them: "# source: a: b"
        // gives "source" and "a: b".
        const std::size_t colon = line.find(':');
        const auto trim = [](std::string_view text) {
            // Once one character that is not blank is found, the search from the end finds one
            // too, so the length is valid: " a b " has first 1 and last 3, giving 3 characters.
            const std::size_t first = text.find_first_not_of(" \t");
            return first == std::string_view::npos
                       ? std::string()
                       : std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
        };
        if (colon == std::string_view::npos)
            m_table.metadata.push_back({trim(line), {}, number, 1});
        else
            m_table.metadata.push_back({trim(line.substr(0, colon)), trim(line.substr(colon + 1)), number, 1});
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return m_text[m_at]; }
    bool atLineEnd() const
    {
        // A CR ends a line when an LF follows it; alone it is part of the field.
        return atEnd() || peek() == '\n' || (peek() == '\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '\n');
    }

    // The next row into `row`, whose cells keep their room from the row
    // before.
    void nextRow(TableRow& row)
    {
        // The line the row starts on, as a quoted field may carry it over several.
        row.line = m_line;
        row.cells.clear();
        for (;;) {
            const int column = static_cast<int>(row.cells.size()) + 1;
            // A quote opens a quoted field only as its first character; further on it is plain
            // text. After a separator at the end of a line another field is still read, so "a,b,"
            // has three, the last empty.
            row.cells.push_back({!atEnd() && peek() == '"' ? quotedField(column) : plainField(), column});
            if (m_failed)
                return;
            if (!atEnd() && peek() == m_separator) {
                ++m_at;
                continue;
            }
            endLine();
            return;
        }
    }

    std::string_view plainField()
    {
        const std::size_t start = m_at;
        while (!atEnd() && peek() != m_separator && !atLineEnd())
            ++m_at;
        return m_text.substr(start, m_at - start);
    }

    // A quoted field's text: a view of the file's text, unless doubled
    // quotes in it make a text of its own, kept by the table.
    std::string_view quotedField(int column)
    {
        const int openedOn = m_line;
        std::size_t pieceStart = ++m_at;
        std::string unescaped;
        bool escaped = false;
        while (!atEnd()) {
            const char c = m_text[m_at++];
            if (c != '"') {
                // Line ends inside quotes belong to the field but still count, or later problems
                // would name the wrong line.
                m_line += c == '\n' ? 1 : 0;
            } else if (!atEnd() && peek() == '"') {
                // Takes the piece with the first quote of the pair and goes on after the second:
                // "a""b" adds a" here, then b at the closing quote.
                unescaped += m_text.substr(pieceStart, m_at - pieceStart);
                pieceStart = ++m_at;
                escaped = true;
            } else {
                checkAfterQuote(column);
                // The position is already past the closing quote, hence the 1 taken off.
                const std::string_view last = m_text.substr(pieceStart, m_at - 1 - pieceStart);
                if (!escaped)
                    return last;
                return m_table.keep(unescaped.append(last));
            }
        }
        // Reported where the quote opened, since the scan has by now run to the end of the text.
        fail(openedOn, column, "a quoted field is not closed", "a closing quote before the end of the file");
        return {};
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

    // A row with as many fields as the header, else the problem.
    bool checkWidth(const TableRow& row)
    {
        const std::size_t width = m_table.header.size();
        if (row.cells.size() == width)
            return true;
        // The first field missing or in excess: against a header of 5, a row of 3 gives column 4
        // and a row of 7 gives column 6.
        const std::size_t column = std::min(row.cells.size(), width) + 1;
        m_problems.push_back({row.line, static_cast<int>(column),
                              "the row has " + std::to_string(row.cells.size()) + " fields",
                              "as many as the header's " + std::to_string(width)});
        return false;
    }

    void fail(int line, int column, std::string what, std::string expected)
    {
        m_problems.push_back({line, column, std::move(what), std::move(expected)});
        // Stops split(), which also drops the row in progress.
        m_failed = true;
    }

    std::string_view m_text;
    char m_separator;
    TextTable& m_table;
    std::vector<FileProblem>& m_problems;
    std::size_t m_at = 0;
    int m_line = 1;
    bool m_failed = false;
};

}  // namespace

void splitCsv(std::string_view text, TextTable& table, RowTaker& taker, std::vector<FileProblem>& problems)
{
    // Dropped before anything looks at the first character, or a leading "#" or quote would go
    // unseen and the mark would join the first header name.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    const char separator = separatorOf(text);
    // Set before the split, so that it is in the table the taker is given with the header.
    table.decimalComma = separator == ';';
    CsvSplitter(text, separator, table, problems).split(taker);
}

TextTable splitCsv(std::string_view text, std::vector<FileProblem>& problems)
{
    TextTable table;
    RowCollector rows;
    splitCsv(text, table, rows, problems);
    table.rows = rows.take();
    return table;
}

}  // namespace vitrana
