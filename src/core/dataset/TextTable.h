#pragma once

#include "core/dataset/FileProblem.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

// A field of a table row and its position in the row, counted from 1. The
// text points into the file's text, or into its table's storage when the
// field had to be unescaped.
struct TableCell {
    std::string_view text;
    int column = 0;
};

// One record of a table, its cells in the order of the table's header.
struct TableRow {
    int line = 0;
    std::vector<TableCell> cells;
};

// One item of a file's own provenance as written, "title" and its text,
// and where the item starts.
struct MetadataItem {
    std::string key;
    std::string value;
    int line = 1;
    int column = 1;
};

// A file's records as texts, whatever its format: the column names, then one
// row per record (unless a RowTaker took them as they were split). Valid
// while the text it was read from is.
struct TextTable {
    std::vector<MetadataItem> metadata;
    // The line of the column names.
    int headerLine = 1;
    std::vector<std::string> header;
    std::vector<TableRow> rows;
    // Numbers may be written with a decimal comma.
    bool decimalComma = false;

    // Keeps a field's text that is not in the file as it stands; a deque,
    // so that the texts kept before do not move.
    std::string_view keep(std::string text) { return storage.emplace_back(std::move(text)); }
    std::deque<std::string> storage;
};

// Takes a file's rows one at a time as they are split, so that no table of
// every field is ever built. The table holds the header by the time the
// first row comes; a row's cells last for the call, their texts as long as
// the table.
class RowTaker {
public:
    virtual void header(const TextTable& table) = 0;
    virtual void row(const TextTable& table, const TableRow& row) = 0;

protected:
    ~RowTaker() = default;
};

// Keeps every row in the table's rows.
class RowCollector final : public RowTaker {
public:
    void header(const TextTable&) override {}
    void row(const TextTable&, const TableRow& row) override { m_rows.push_back(row); }
    std::vector<TableRow> take() { return std::move(m_rows); }

private:
    std::vector<TableRow> m_rows;
};

}  // namespace vitrana
