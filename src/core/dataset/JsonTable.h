#pragma once

#include "core/dataset/TextTable.h"

#include <cstddef>
#include <string_view>

namespace vitrana {

// Splits JSON text of the form {"records": [{...}, ...]} (and, beside the
// records, a "metadata" object of plain items), handing each record to
// `taker` as a row as it is read: the header is the fields of the first
// record, each record a row on the line its "{" opens, a number or text as
// its text, true/false as such, null as an empty field. Every record must
// hold the same fields, in any order; a record that does not is a problem
// and is not handed on. `readable` is how many bytes may be read from
// text.data(): with ReadingSlack to spare past the text it is read in place,
// else from a copy the table keeps.
//
// False when the text as a whole is refused, malformed, nested deeper than
// MaxJsonNesting or of another shape: its one problem is then added, and
// what the taker was handed counts for nothing. Else true, with the records'
// problems added.
bool splitJson(std::string_view text, std::size_t readable, TextTable& table, RowTaker& taker,
               std::vector<FileProblem>& problems);

}  // namespace vitrana
