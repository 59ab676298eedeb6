#pragma once

#include "core/import/ParametricTable.h"

#include "core/dataset/FileProblem.h"

#include <string>
#include <vector>

namespace vitrana::import {

// An in: or out: column of a parametric table: "out:Cooling [kWh]" is named
// "Cooling" in "kWh"; an out: column is a criterion of the dataset's own
// under a key made of its name.
struct TableColumn {
    std::size_t position = 0;
    std::string header;
    std::string name;
    std::string unit;
    std::string key;
    bool higher = false;

    // "cooling (kWh, lower)".
    std::string criterionHeader() const { return key + " (" + unit + ", " + (higher ? "higher" : "lower") + ")"; }
};

struct TableColumns {
    // The in: columns but the orientation's, in header order.
    std::vector<TableColumn> inputs;
    TableColumn orientation;
    std::vector<TableColumn> outputs;
};

// Reads a parametric table's header; problems name line 1.
std::optional<TableColumns> readTableColumns(const std::vector<std::string>& header, const TableOptions& options,
                                             std::vector<FileProblem>& problems);

}  // namespace vitrana::import
