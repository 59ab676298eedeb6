/*
 * Turns a parametric study table into a dataset. Rows with the same input values make up one
 * option, a bearing in degrees gives each row's orientation, and the output columns become
 * criteria. After the columns are found, readRows gathers the faults of all rows, gridOrder checks
 * and sorts the grid, and dataset() writes it in that order. m_grid and m_values grow together, so
 * one position serves both, while m_names goes by option number less one.
 */
#include "core/import/ParametricTable.h"
#include "core/dataset/SpreadsheetNumber.h"

#include "core/import/ImportText.h"
#include "core/import/OrientationGrid.h"
#include "core/import/TableColumns.h"

#include "core/dataset/CsvTable.h"
#include "core/dataset/DatasetFile.h"
#include "core/dataset/FacadeDataset.h"
#include "core/dataset/Options.h"
#include "core/dataset/RegularFile.h"
#include "core/selection/NumberText.h"

#include <cmath>
#include <map>

namespace vitrana::import {
namespace {

// Degrees to either side, the limit included: 50 still counts as 45, 50.5 does not. The messages
// spell out the 5, so they change with it.
constexpr double OrientationTolerance = 5.0;

// The orientation code of a bearing in degrees clockwise from north, when
// it is within the tolerance of one of the eight.
std::optional<int> orientationOfBearing(double degrees)
{
    // fmod keeps the sign, so -45 stays -45 and becomes 315 below.
    double bearing = std::fmod(degrees, 360.0);
    if (bearing < 0.0)
        bearing += 360.0;
    const double nearest = std::round(bearing / 45.0);
    if (std::abs(bearing - nearest * 45.0) > OrientationTolerance)
        return std::nullopt;
    // A bearing of 90 gives 2 and code 3, East. One of 357 rounds to 8, which the remainder turns
    // into 0 and so code 1, North.
    return static_cast<int>(nearest) % OrientationCount + 1;
}

// Holds the state of one import, so run() is called once. The options are kept by reference and
// must outlive it.
class TableImporter {
public:
    TableImporter(std::string fileName, const TableOptions& options) : m_file(std::move(fileName)), m_options(options)
    {
    }

    ImportResult run(std::string_view text)
    {
        std::optional<ImportedDataset> dataset = read(text);
        if (!m_problems.empty())
            return {std::nullopt, problemLines(m_file, std::move(m_problems))};
        return {std::move(dataset), {}};
    }

private:
    std::optional<ImportedDataset> read(std::string_view text)
    {
        std::optional<TextTable> split = splitStudyTable(text, "table", m_problems);
        if (!split)
            return std::nullopt;
        // The table points into the text given to run(), which must stay alive until the dataset
        // is built.
        m_table = std::move(*split);
        std::optional<TableColumns> columns = readTableColumns(m_table.header, m_options, m_problems);
        if (!columns)
            return std::nullopt;
        m_columns = std::move(*columns);
        readRows();
        // A row left out for its own fault is not told again as missing.
        if (!m_problems.empty())
            return std::nullopt;
        const std::vector<std::size_t> order =
            gridOrder(m_grid, static_cast<int>(m_columns.orientation.position) + 1, m_problems);
        if (!m_problems.empty())
            return std::nullopt;
        return dataset(order);
    }

    void problem(int line, std::size_t position, std::string what, std::string expected)
    {
        m_problems.push_back({line, static_cast<int>(position) + 1, std::move(what), std::move(expected)});
    }

    void readRows()
    {
        for (const TableRow& row : m_table.rows) {
            // A row with any fault is left out of both m_grid and m_values, but only after all its
            // cells are read, so its faults are told together.
            const std::size_t before = m_problems.size();
            // Braces evaluate from left to right: the option's problem comes before the
            // orientation's, and the name is stored before it is used below.
            GridRow grid{row.line, optionOf(row), "", orientation(row)};
            std::vector<std::string> values;
            for (const TableColumn& out : m_columns.outputs)
                values.push_back(outputValue(row, out));
            if (m_problems.size() != before)
                continue;
            grid.optionText = "the combination " + quotedText(m_names[static_cast<std::size_t>(grid.option - 1)], 80);
            m_grid.push_back(std::move(grid));
            m_values.push_back(std::move(values));
        }
    }

    // The number of the row's combination of inputs, counted from 1 in the
    // order they first appear.
    int optionOf(const TableRow& row)
    {
        // Values are compared as trimmed text, not as numbers: "1" and "1.0" make two options. The
        // \x1f after each value keeps "1", "23" apart from "12", "3".
        std::string key;
        std::string name;
        for (const TableColumn& in : m_columns.inputs) {
            const std::string_view value = trimmedField(row.cells[in.position].text);
            key.append(value).push_back('\x1f');
            name += (name.empty() ? "" : ", ") + in.name + " " + std::string(value)
                    + (in.unit.empty() ? "" : " " + in.unit);
        }
        // The size is taken before the insertion, so the first combination gets 1; a known key
        // keeps its number.
        const auto [at, added] = m_combinations.try_emplace(key, static_cast<int>(m_combinations.size()) + 1);
        if (added) {
            const std::string_view shown = trimmedField(name);
            // With no input column every row has the same empty key, and the single option is
            // named "Option 1".
            m_names.push_back(shown.empty() ? "Option " + std::to_string(m_combinations.size()) : std::string(shown));
            // Equality tells the excess once, at the first combination over the limit, rather than
            // for each one after it.
            if (m_combinations.size() == static_cast<std::size_t>(FacadeDataset::MaxOptionCount) + 1)
                problem(row.line, 0, "more than " + std::to_string(FacadeDataset::MaxOptionCount) + " combinations",
                        "at most that many options");
        }
        return at->second;
    }

    int orientation(const TableRow& row)
    {
        const std::size_t position = m_columns.orientation.position;
        const std::string_view text = row.cells[position].text;
        const std::optional<double> degrees = fieldNumber(text, m_table.decimalComma);
        const std::optional<int> code = degrees ? orientationOfBearing(*degrees) : std::nullopt;
        if (!code)
            problem(row.line, position, "the orientation " + quotedText(text) + " is not within 5° of one of the eight",
                    "degrees clockwise from north: 0 North, 45 North East, 90 East, … 315 North West");
        // After a fault 1 merely fills the field, since readRows drops the row.
        return code.value_or(1);
    }

    std::string outputValue(const TableRow& row, const TableColumn& out)
    {
        const std::string_view text = row.cells[out.position].text;
        const std::optional<double> value = fieldNumber(text, m_table.decimalComma);
        if (!value) {
            problem(row.line, out.position, out.header + " " + quotedText(text) + " is not a number",
                    m_table.decimalComma ? "a decimal number such as 12,5" : "a decimal number such as 12.5");
            return {};
        }
        // Written anew from the number, so the table's own decimal sign is not carried into the
        // dataset.
        return shortestNumberText(*value);
    }

    ImportedDataset dataset(const std::vector<std::size_t>& order) const
    {
        ImportedDataset d;
        // The cells below follow this order: option, name, orientation, then the outputs as
        // readRows stored them.
        d.header = {"option", "name", "orientation"};
        for (const TableColumn& out : m_columns.outputs)
            d.header.push_back(out.criterionHeader());
        for (std::size_t i : order) {
            const GridRow& grid = m_grid[i];
            std::vector<std::string> cells = {std::to_string(grid.option),
                                              m_names[static_cast<std::size_t>(grid.option - 1)],
                                              std::string(orientationName(grid.orientation))};
            cells.insert(cells.end(), m_values[i].begin(), m_values[i].end());
            d.rows.push_back(std::move(cells));
        }
        // Exact, as each option has its eight rows: 16 rows make 2 options.
        d.optionCount = static_cast<int>(order.size() / OrientationCount);
        d.sourceLines = sourceLines(d.optionCount);
        // Uses the same criterionHeader() as the table's header, so a criterion can be matched to
        // its column by name.
        for (const TableColumn& out : m_columns.outputs)
            d.criteria.push_back({out.criterionHeader(), out.unit,
                                  out.header + (out.higher ? ", higher is better" : ", lower is better")});
        return d;
    }

    std::vector<std::string> sourceLines(int options) const
    {
        std::vector<std::string> inputs;
        for (const TableColumn& in : m_columns.inputs)
            inputs.push_back(in.header);
        // These lines record how the options, orientations and criteria were derived, so a change
        // to those rules needs a change of wording here.
        std::vector<std::string> lines = {
            "parametric study table " + m_file + ": " + optionCountText(options) + " at 8 orientations",
            inputs.empty() ? "options: one, the table having no in: column but the orientation's"
                           : "options: one per combination of " + listText(inputs, 40) + ", named by them",
            "orientation: " + m_columns.orientation.header
                + ", degrees clockwise from north, each within 5° of one of the eight"};
        // Ties each dataset column to the table column it came from, as the two headers may
        // differ.
        for (const TableColumn& out : m_columns.outputs)
            lines.push_back(out.criterionHeader() + ": " + out.header);
        return lines;
    }

    std::string m_file;
    const TableOptions& m_options;
    std::vector<FileProblem> m_problems;
    TextTable m_table;
    TableColumns m_columns;
    // From the key optionOf builds to the option's number, from 1.
    std::map<std::string, int> m_combinations;
    // Gains an entry with each new combination, so option n is at n - 1.
    std::vector<std::string> m_names;
    // Holds only rows without faults, so a position here is not one in m_table.rows once a row has
    // been left out.
    std::vector<GridRow> m_grid;
    std::vector<std::vector<std::string>> m_values;
};

}  // namespace

ImportResult importParametricText(const std::string& fileName, std::string_view text, const TableOptions& options)
{
    return TableImporter(fileName, options).run(text);
}

ImportResult importParametricTable(const std::filesystem::path& file, const TableOptions& options)
{
    const FileReading text = readRegularFile(file.string(), MaxDatasetFileBytes, "64 MiB");
    if (!text.error.empty())
        return {std::nullopt,
                {file.string() + ":1:1: the file cannot be read: " + text.error + " (a parametric study table)"}};
    // Passes the full path as the name, so problems in the text are told under the same name as a
    // failed read.
    return importParametricText(file.string(), text.bytes, options);
}

}  // namespace vitrana::import
