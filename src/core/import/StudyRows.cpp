/*
 * Turns a study's table into checked rows in two steps: the header is resolved to column
 * positions, and those positions then tell the row reader which cell holds what. Problems are
 * appended to the caller's list instead of being thrown, so one import can report several of them.
 * A header problem yields no columns at all, while a bad row is dropped and the rows after it are
 * still read.
 */
#include "core/import/StudyRows.h"
#include "core/dataset/SpreadsheetNumber.h"

#include "core/import/ImportText.h"

#include "core/dataset/Options.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace vitrana::import {
namespace {

const std::string NeededColumns = "the columns option, name, orientation and results";

std::string orientationList()
{
    std::vector<std::string> names(OrientationNames.begin(), OrientationNames.end());
    return listText(names, OrientationNames.size());
}

class RowReader {
public:
    RowReader(const TextTable& table, const StudyColumns& columns, std::vector<FileProblem>& problems)
        : m_table(table), m_columns(columns), m_problems(problems)
    {
    }

    // The checks go on after one has failed, so a row can report several problems at once. m_ok
    // carries the outcome from the helpers to the return and has to be reset for each row, or one
    // bad row would drop all that follow.
    std::optional<StudyRow> read(const TableRow& row)
    {
        m_ok = true;
        StudyRow r;
        r.grid.line = row.line;
        r.grid.option = option(row);
        r.grid.optionText = "option " + std::to_string(r.grid.option);
        r.grid.orientation = orientation(row);
        r.name = std::string(trimmedField(text(row, m_columns.name)));
        if (r.name.empty())
            problem(row, m_columns.name, "the name is empty", "the option's name");
        r.results = std::string(trimmedField(text(row, m_columns.results)));
        if (r.results.empty())
            problem(row, m_columns.results, "the results path is empty", "the path of the run's eplusout.sql");
        if (m_columns.zones)
            r.zones = zones(row);
        if (m_columns.daylight)
            r.daylight = std::string(trimmedField(text(row, *m_columns.daylight)));
        // The texts are kept in the order of m_columns.copied, so entry i of a row belongs to
        // position i of that list.
        for (std::size_t position : m_columns.copied)
            r.copied.push_back(copiedText(row, position));
        return m_ok ? std::optional<StudyRow>(std::move(r)) : std::nullopt;
    }

private:
    // The index is not checked: a row must hold a cell at each position taken from the header.
    std::string_view text(const TableRow& row, std::size_t position) const { return row.cells[position].text; }

    void problem(const TableRow& row, std::size_t position, std::string what, std::string expected)
    {
        // Positions count from 0 but reported columns from 1, so position 0 is shown as column 1.
        m_problems.push_back({row.line, static_cast<int>(position) + 1, std::move(what), std::move(expected)});
        m_ok = false;
    }

    int option(const TableRow& row)
    {
        const std::string_view field = trimmedField(text(row, m_columns.option));
        int value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // from_chars stops at the first character it can't use, so the end test is what refuses
        // "12a", which would otherwise pass as 12. "-3" parses but falls below 1, and "+3" fails
        // because from_chars takes no plus sign.
        if (field.empty() || error != std::errc() || end != field.data() + field.size() || value < 1
            || value > 1000000000)
            problem(row, m_columns.option, "the option " + quotedText(field) + " is no option number",
                    "a whole number from 1 to 1000000000");
        return value;
    }

    int orientation(const TableRow& row)
    {
        const std::string_view field = trimmedField(text(row, m_columns.orientation));
        const auto found = std::find(OrientationNames.begin(), OrientationNames.end(), field);
        if (found == OrientationNames.end()) {
            problem(row, m_columns.orientation, "the orientation " + quotedText(field) + " is unknown",
                    "one of " + orientationList());
            // Only fills the return value: the problem just added makes read() drop the row.
            return 1;
        }
        // Orientations are numbered from 1 in the order of OrientationNames, so the first name
        // gives 1.
        return static_cast<int>(found - OrientationNames.begin()) + 1;
    }

    // Splits the cell at ";" and skips blank parts, so "A;;B;" gives A and B, and an empty cell
    // gives an empty list.
    std::vector<std::string> zones(const TableRow& row)
    {
        std::vector<std::string> names;
        std::string_view rest = text(row, *m_columns.zones);
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find(';'), rest.size());
            if (const std::string_view name = trimmedField(rest.substr(0, end)); !name.empty())
                names.emplace_back(name);
            // The last name has no ";" after it, so end + 1 would pass the end of the text;
            // remove_prefix must not be given more than the size.
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        return names;
    }

    // A number of a ";" study is copied with a decimal point, so that the
    // dataset, which separates by ",", reads it; one written with a "." is
    // refused, as the dataset reader refuses it in a ";" file.
    std::string copiedText(const TableRow& row, std::size_t position)
    {
        std::string copied(trimmedField(text(row, position)));
        if (!m_table.decimalComma)
            return copied;
        std::string pointed = copied;
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        // Both conditions matter: "1.5" holds a point and reads as a number with it, so it is
        // refused, while a text that merely contains a point is let through.
        if (copied.find('.') != std::string::npos && fieldNumber(pointed, false))
            problem(row, position, m_table.header[position] + " " + quotedText(copied) + " is not a number",
                    "a decimal comma, no thousands separator");
        // Only numbers are rewritten, "1,5" to "1.5"; other texts keep their commas.
        return fieldNumber(copied, true) ? pointed : copied;
    }

    const TextTable& m_table;
    const StudyColumns& m_columns;
    std::vector<FileProblem>& m_problems;
    bool m_ok = true;
};

}  // namespace

std::optional<StudyColumns> readStudyColumns(const std::vector<std::string>& header, std::vector<FileProblem>& problems)
{
    std::map<std::string, std::size_t> positions;
    // The caller's list may already hold problems, so success is judged by whether it has grown,
    // not by whether it is empty.
    const std::size_t before = problems.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name(trimmedField(header[i]));
        // try_emplace leaves an existing entry alone, so at->second is still the first column of
        // that name when the second is reported.
        const auto [at, added] = positions.try_emplace(name, i);
        if (!added)
            problems.push_back({1, static_cast<int>(i) + 1, "the column " + quotedText(name) + " is there twice",
                                "each column once; the first is column " + std::to_string(at->second + 1)});
    }
    // Looks a column up and removes it from the map. Whatever is left after the known names have
    // been taken is a column to copy, so each known name must be taken before the copied list is
    // built.
    const auto take = [&](const std::string& name) {
        const auto found = positions.find(name);
        if (found == positions.end())
            return std::optional<std::size_t>();
        const std::size_t position = found->second;
        positions.erase(found);
        return std::optional<std::size_t>(position);
    };
    StudyColumns columns;
    const std::optional<std::size_t> option = take("option"), name = take("name"), orientation = take("orientation"),
                                     results = take("results");
    columns.zones = take("zones");
    columns.daylight = take("daylight");
    if (!option || !name || !orientation || !results)
        problems.push_back({1, 1, "the study lacks a column option, name, orientation or results", NeededColumns});
    if (columns.daylight && positions.contains("daylight_factor"))
        problems.push_back({1, static_cast<int>(*columns.daylight) + 1,
                            "the study has both a daylight and a daylight_factor column",
                            "the daylight factor given once"});
    // A missing needed column has added a problem above, so this return also keeps the empty
    // optionals from being dereferenced below.
    if (problems.size() != before)
        return std::nullopt;
    columns.option = *option;
    columns.name = *name;
    columns.orientation = *orientation;
    columns.results = *results;
    for (const auto& [column, position] : positions)
        columns.copied.push_back(position);
    // The map yields positions in the order of the names; sorting brings back the header's order.
    std::sort(columns.copied.begin(), columns.copied.end());
    return columns;
}

std::vector<StudyRow> readStudyRows(const TextTable& table, const StudyColumns& columns,
                                    std::vector<FileProblem>& problems)
{
    RowReader reader(table, columns, problems);
    std::vector<StudyRow> rows;
    for (const TableRow& row : table.rows) {
        if (std::optional<StudyRow> read = reader.read(row))
            rows.push_back(std::move(*read));
    }
    return rows;
}

}  // namespace vitrana::import
