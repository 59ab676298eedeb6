#pragma once

#include "core/dataset/FacadeDataset.h"
#include "core/dataset/FileProblem.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

// The columns of a dataset file that Vitrana knows by name.
enum class DatasetColumn {
    Option,
    Name,
    GlazingType,
    Shading,
    DaylightFactor,
    Cost,
    CostIndex,
    Orientation,
    PeakHeating,
    PeakCooling,
    PeakSolar,
    AnnualHeating,
    AnnualCooling,
    Benchmark,
};
inline constexpr std::size_t DatasetColumnCount = 14;
inline constexpr std::array<std::string_view, DatasetColumnCount> DatasetColumnNames = {
    "option",      "name",         "glazing_type", "shading",    "daylight_factor", "cost",           "cost_index",
    "orientation", "peak_heating", "peak_cooling", "peak_solar", "annual_heating",  "annual_cooling", "benchmark"};

// Where each column of a file's header sits (positions from 0), and the
// figures of the file's own, in header order.
struct DatasetColumns {
    std::array<std::optional<std::size_t>, DatasetColumnCount> known{};
    std::vector<std::size_t> ownPositions;
    std::vector<OwnFigure> own;

    std::optional<std::size_t> at(DatasetColumn column) const { return known[static_cast<std::size_t>(column)]; }
};

// The compiled-in figures a file has a column for; the cost index is
// worked out from the cost when it has none.
HeldFigures heldFigures(const DatasetColumns& columns);

// Reads a header: every column known or of the form "key (unit,
// lower|higher)" or "key (unit, lower|higher, RULE)", each once; option,
// name and orientation there, and at least one figure. Problems name the
// header's line and the column's position.
std::optional<DatasetColumns> readDatasetColumns(const std::vector<std::string>& header, int line,
                                                 std::vector<FileProblem>& problems);

}  // namespace vitrana
