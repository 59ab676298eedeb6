#pragma once

#include "core/dataset/DatasetColumns.h"
#include "core/dataset/FacadeDataset.h"
#include "core/dataset/FileProblem.h"
#include "core/dataset/TextTable.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace vitrana {

// The dataset a file's rows hold, checked whole: every option has its
// eight orientations with the same name and the figures that do not vary
// on each; numbers are finite and within their ranges. The rows come one at
// a time as the file is split, each read into its figures and let go.
class DatasetChecker {
public:
    // textSize, the length of the file's text, bounds the number of rows.
    DatasetChecker(const TextTable& table, DatasetColumns columns, std::size_t textSize);
    DatasetChecker(const DatasetChecker&) = delete;
    DatasetChecker& operator=(const DatasetChecker&) = delete;
    ~DatasetChecker();

    void take(const TableRow& row);
    // The dataset, else none and each problem, with its place, added to
    // `problems`.
    std::optional<FacadeDataset> finish(std::vector<FileProblem>& problems);

private:
    class Rows;
    std::unique_ptr<Rows> m_rows;
};

}  // namespace vitrana
