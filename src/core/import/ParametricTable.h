#pragma once

#include "core/import/ImportedDataset.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana::import {

struct TableOptions {
    // The in: column the orientation is read from; by default the one whose
    // name holds "orient" or "azimuth".
    std::optional<std::string> orientationColumn;
    // out: columns where higher is better, besides the daylight metrics.
    std::vector<std::string> higher;
};

// Reads a parametric study table (in: and out: columns, as Design Explorer
// reads them): one option per combination of the in: columns but the
// orientation, every out: column a criterion of the dataset's own.
ImportResult importParametricTable(const std::filesystem::path& file, const TableOptions& options = {});

// The same for a table's text; fileName names it in the problems.
ImportResult importParametricText(const std::string& fileName, std::string_view text, const TableOptions& options = {});

}  // namespace vitrana::import
