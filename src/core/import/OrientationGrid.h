#pragma once

#include "core/dataset/FileProblem.h"
#include "core/dataset/TextTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana::import {

// A row of a study or table: the option it is of, as a number and as told
// in a message ("option 3"), and its orientation code 1..8.
struct GridRow {
    int line = 0;
    int option = 0;
    std::string optionText;
    int orientation = 0;
};

// The positions of the rows in ascending option and orientation, when every
// option has one row for each of the eight orientations; otherwise what is
// wrong is added to problems, the orientation's column (from 1) named.
std::vector<std::size_t> gridOrder(const std::vector<GridRow>& rows, int orientationColumn,
                                   std::vector<FileProblem>& problems);

// The CSV text split as a dataset file is, when it is UTF-8 and has rows,
// no more than a dataset may; otherwise the problem is added, the table
// named as `kind` ("study"). The table points into the text.
std::optional<TextTable> splitStudyTable(std::string_view text, const std::string& kind,
                                         std::vector<FileProblem>& problems);

}  // namespace vitrana::import
