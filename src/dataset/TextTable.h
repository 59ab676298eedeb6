#pragma once

#include "FileProblem.h"

#include <string>
#include <vector>

namespace vitrana {

// A field of a table row and its position in the row, counted from 1.
struct TableCell {
    std::string text;
    int column = 0;
};

// One record of a table, its cells in the order of the table's header.
struct TableRow {
    int line = 0;
    std::vector<TableCell> cells;
};

// A file's records as texts, whatever its format: the column names, then one
// row per record.
struct TextTable {
    std::vector<std::string> header;
    std::vector<TableRow> rows;
    // Numbers may be written with a decimal comma.
    bool decimalComma = false;
};

}  // namespace vitrana
