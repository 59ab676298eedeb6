#pragma once

#include "core/dataset/TextTable.h"

#include <string_view>

namespace vitrana {

// Splits CSV text as RFC 4180 has it: a header row, then one row per record;
// a UTF-8 byte-order mark is skipped, lines end in LF or CRLF, fields may be
// quoted (a quote inside doubled), blank lines are skipped. The separator is
// ";" when the header has one outside quotes (numbers may then carry a
// decimal comma), else ",". What cannot be split is added to problems.
TextTable splitCsv(std::string_view text, std::vector<FileProblem>& problems);
// The same, handing each row to `taker` as it is split instead of keeping
// it; the metadata, header and kept texts go to `table`.
void splitCsv(std::string_view text, TextTable& table, RowTaker& taker, std::vector<FileProblem>& problems);

}  // namespace vitrana
