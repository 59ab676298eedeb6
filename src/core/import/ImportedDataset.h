#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vitrana::import {

// A criterion of an imported dataset, as the import dialog lists it: the
// column, its unit and the rule that gave it.
struct ImportedCriterion {
    std::string column;
    std::string unit;
    std::string rule;
};

// What an import found, ready to be written as a dataset file: its source
// lines, then a table with one row per option and orientation, the rows in
// ascending option and orientation. Cells are the texts written.
struct ImportedDataset {
    std::vector<std::string> sourceLines;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    int optionCount = 0;
    std::vector<ImportedCriterion> criteria;
};

// Either the dataset or one line per problem, "FILE:LINE:COLUMN: what is
// wrong (what was expected)".
struct ImportResult {
    std::optional<ImportedDataset> dataset;
    std::vector<std::string> errors;
};

// The dataset file's text: a "# source: " line for each source line, then
// the table as CSV with "," between fields.
std::string datasetText(const ImportedDataset& dataset);

// The table alone, as the dataset reader reads it.
std::string tableText(const ImportedDataset& dataset);

}  // namespace vitrana::import
