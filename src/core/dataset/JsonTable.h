#pragma once

#include "core/dataset/TextTable.h"

#include <string_view>

namespace vitrana {

// Reads JSON text of the form {"records": [{...}, ...]} into a table: the
// header is the fields of the first record, each record a row on the line
// its "{" opens, a number or text as its text, true/false as such, null as
// an empty field. Every record must hold the same fields, in any order. What
// cannot be read is added to problems.
TextTable jsonTable(std::string_view text, std::vector<FileProblem>& problems);

}  // namespace vitrana
