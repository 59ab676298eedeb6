/*
 * Splits CSV text for the importers and checks that its rows form a full grid of options and
 * orientations. splitStudyTable comes first; the caller makes GridRows from its table, and
 * gridOrder sorts them. Both report bad input in the caller's list, and what they return counts
 * only while that list is empty.
 */
#include "core/import/OrientationGrid.h"

#include "core/dataset/CsvTable.h"
#include "core/dataset/DatasetFile.h"
#include "core/dataset/Options.h"

#include <array>
#include <map>

namespace vitrana::import {

std::vector<std::size_t> gridOrder(const std::vector<GridRow>& rows, int orientationColumn,
                                   std::vector<FileProblem>& problems)
{
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    // The map keeps options ascending whatever the order of the rows, which gives the result its
    // order.
    std::map<int, std::array<std::size_t, OrientationCount>> options;
    std::map<int, std::size_t> firstRow;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GridRow& row = rows[i];
        auto [at, added] = options.try_emplace(row.option);
        if (added) {
            at->second.fill(None);
            firstRow[row.option] = i;
        }
        // Codes 1 to 8 become slots 0 to 7; the code is not checked here, so callers must pass one
        // in that range.
        std::size_t& slot = at->second[static_cast<std::size_t>(row.orientation - 1)];
        // The first row keeps the slot, so a third one is also told against the first.
        if (slot != None)
            problems.push_back(
                {row.line, orientationColumn,
                 row.optionText + " has a second " + std::string(orientationName(row.orientation)) + " row",
                 "one row per option and orientation; the first is on line " + std::to_string(rows[slot].line)});
        else
            slot = i;
    }
    std::vector<std::size_t> order;
    for (const auto& [option, slots] : options) {
        std::string missing;
        for (int code = 1; code <= OrientationCount; ++code) {
            const std::size_t slot = slots[static_cast<std::size_t>(code - 1)];
            if (slot == None)
                missing += (missing.empty() ? "" : ", ") + std::string(orientationName(code));
            else
                order.push_back(slot);
        }
        if (!missing.empty()) {
            // What an option lacks goes into one message, at the first row that names it.
            const GridRow& first = rows[firstRow.at(option)];
            problems.push_back({first.line, orientationColumn, first.optionText + " lacks " + missing,
                                "a row for each of the 8 orientations"});
        }
    }
    return order;
}

std::optional<TextTable> splitStudyTable(std::string_view text, const std::string& kind,
                                         std::vector<FileProblem>& problems)
{
    if (std::optional<FileProblem> encoding = encodingProblem(text)) {
        problems.push_back(std::move(*encoding));
        return std::nullopt;
    }
    TextTable table = splitCsv(text, problems);
    if (table.header.empty() || table.rows.empty()) {
        // Where splitting has already told a problem, that one stands alone.
        if (problems.empty())
            problems.push_back({1, 1, "the " + kind + " holds no row", "a header, then one row per run"});
        return std::nullopt;
    }
    if (table.rows.size() > MaxDatasetRows) {
        // Positions count from 0, so this is the first row over the limit.
        problems.push_back({table.rows[MaxDatasetRows].line, 1, "more than " + std::to_string(MaxDatasetRows) + " rows",
                            "at most that many runs"});
        return std::nullopt;
    }
    return table;
}

}  // namespace vitrana::import
