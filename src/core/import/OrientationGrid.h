#pragma once

#include "core/dataset/FileProblem.h"
#include "core/dataset/TextTable.h"

#include <string>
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

// Whether the table has rows, and no more than a dataset may; otherwise the
// problem is added, the table named as `kind` ("study").
bool checkRowCount(const TextTable& table, const std::string& kind, std::vector<FileProblem>& problems);

}  // namespace vitrana::import
