/*
 * Reads a parametric table's header into input columns, one orientation column and output
 * criteria. Each header cell is first placed by its prefix in the reader's list of inputs or
 * outputs; the later steps choose the orientation, set which criteria are better when higher and
 * make the keys on those lists, so placing has to come first. Problems gather through all the
 * steps, and columns are returned only when none was added. A successful read moves the lists out,
 * so a reader serves one header.
 */
#include "core/import/TableColumns.h"
#include "core/dataset/SpreadsheetNumber.h"

#include "core/import/ImportText.h"

#include "core/dataset/DatasetColumns.h"
#include "core/dataset/DatasetFile.h"

#include <algorithm>

namespace vitrana::import {
namespace {

// Keys no criterion of a file's own may take, as the dataset reader has it.
bool isReservedKey(std::string_view key)
{
    return std::find(DatasetColumnNames.begin(), DatasetColumnNames.end(), key) != DatasetColumnNames.end()
           || key == "annual_total" || key == "daylight" || key == "entry";
}

// Lower-case letters and digits of the name, other runs of characters "_".
std::string keyOf(std::string_view name)
{
    // "Cooling Load (peak)" becomes "cooling_load_peak": the space and bracket between words
    // shrink to one "_", and the one from the closing bracket is cut off at the end. Nothing is
    // added while the key is empty, so it can't start with "_".
    std::string key;
    for (const char c : lowerText(name)) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key += c;
        else if (!key.empty() && key.back() != '_')
            key += '_';
    }
    while (!key.empty() && key.back() == '_')
        key.pop_back();
    // The prefix moves a reserved key out of the way, "daylight" to "out_daylight". A name without
    // a usable letter or digit becomes plain "out_".
    return key.empty() || isReservedKey(key) ? "out_" + key : key;
}

// The daylight metrics, where higher is better.
bool isDaylightMetric(std::string_view name)
{
    const std::string lower = lowerText(name);
    for (const char* part : {"da", "udi", "sda", "daylight"}) {
        if (lower.find(part) != std::string::npos)
            return true;
    }
    return false;
}

// "Cooling [kWh]" or "Cooling[kWh]" split into name and unit.
TableColumn columnOf(std::size_t position, const std::string& header, std::size_t prefix)
{
    // The key and the direction stay unset here; checkKeys() and markHigher() fill them in for the
    // outputs.
    TableColumn column{position, header, {}, {}, {}, false};
    // The prefix is the length of "in:" or "out:", 3 or 4. The caller has to have found it in the
    // header, as substr throws when the start lies past the end.
    std::string_view rest = trimmedField(std::string_view(header).substr(prefix));
    // The last "[" opens the unit, so "Load [peak] [W]" is named "Load [peak]" in "W". For
    // "Cooling [kWh]", 13 characters with the bracket at 8, three characters are taken from
    // position 9.
    const std::size_t open = rest.rfind('[');
    if (rest.ends_with(']') && open != std::string_view::npos) {
        column.unit = std::string(trimmedField(rest.substr(open + 1, rest.size() - open - 2)));
        rest = trimmedField(rest.substr(0, open));
    }
    column.name = std::string(rest);
    return column;
}

// Whether a name given on the command line names the column: its header,
// or that without "in:" or "out:", or its name without the unit.
bool names(const TableColumn& column, std::string_view given, std::size_t prefix)
{
    // The comparison heeds case, although the prefixes themselves are recognised in any case.
    const std::string_view text = trimmedField(given);
    return text == column.header || text == trimmedField(std::string_view(column.header).substr(prefix))
           || text == column.name;
}

class HeaderReader {
public:
    HeaderReader(const TableOptions& options, std::vector<FileProblem>& problems)
        : m_options(options), m_problems(problems)
    {
    }

    std::optional<TableColumns> read(const std::vector<std::string>& header)
    {
        const std::size_t before = m_problems.size();
        for (std::size_t i = 0; i < header.size(); ++i)
            place(i, std::string(trimmedField(header[i])));
        // Position 0 stands for the header as a whole where no single column is to blame, and is
        // reported as column 1.
        if (m_outputs.empty())
            problem(0, "the table has no out: column", "a header of in: and out: columns, as out:Cooling[kWh]");
        // The output at index MaxOwnFigures is the first one too many, and it exists because the
        // count is greater.
        if (m_outputs.size() > MaxOwnFigures)
            problem(m_outputs[MaxOwnFigures].position, "more than " + std::to_string(MaxOwnFigures) + " out: columns",
                    "at most that many criteria");
        // The result is only tested further down, so that a missing orientation doesn't hide
        // problems with the outputs.
        std::optional<std::size_t> orientation = orientationColumn();
        markHigher();
        checkKeys();
        if (m_problems.size() != before || !orientation)
            return std::nullopt;
        TableColumns columns;
        // The orientation is an index into m_inputs, not a table position. It has to be copied out
        // before the erase, which moves the later inputs down by one.
        columns.orientation = m_inputs[*orientation];
        m_inputs.erase(m_inputs.begin() + static_cast<std::ptrdiff_t>(*orientation));
        columns.inputs = std::move(m_inputs);
        columns.outputs = std::move(m_outputs);
        return columns;
    }

private:
    void problem(std::size_t position, std::string what, std::string expected)
    {
        m_problems.push_back({1, static_cast<int>(position) + 1, std::move(what), std::move(expected)});
    }

    void place(std::size_t i, const std::string& name)
    {
        // Only the prefix test uses the lower-case text; the column keeps its own spelling, so
        // "OUT:Cooling" is still named "Cooling".
        const std::string lower = lowerText(name);
        if (lower.starts_with("in:"))
            m_inputs.push_back(columnOf(i, name, 3));
        else if (lower.starts_with("out:"))
            m_outputs.push_back(columnOf(i, name, 4));
        else if (lower != "img" && lower != "threed")
            problem(i, "unknown column " + quotedText(name),
                    "in: and out: columns, as in:WWR or out:Cooling[kWh]; img and threeD are left aside");
    }

    std::optional<std::size_t> orientationColumn()
    {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < m_inputs.size(); ++i) {
            const std::string lower = lowerText(m_inputs[i].name);
            // A column named by the option replaces the search for "orient" and "azimuth" and
            // doesn't add to it, so it can settle a table where several inputs hold those words.
            const bool chosen = m_options.orientationColumn ? names(m_inputs[i], *m_options.orientationColumn, 3)
                                                            : lower.find("orient") != std::string::npos
                                                                  || lower.find("azimuth") != std::string::npos;
            if (chosen)
                found.push_back(i);
        }
        if (found.size() == 1)
            return found.front();
        if (m_options.orientationColumn)
            problem(0, "no in: column is " + quotedText(*m_options.orientationColumn),
                    "the in: column the orientation option names");
        else if (found.empty())
            problem(0, "no in: column names the orientation",
                    "an in: column whose name holds \"orient\" or \"azimuth\", or one named by the orientation option");
        else
            problem(m_inputs[found[1]].position, "more than one in: column names the orientation",
                    "one, or the orientation option naming it");
        return std::nullopt;
    }

    void markHigher()
    {
        // The names set the direction first and the options come after, so an option can turn a
        // criterion to higher but not back to lower.
        for (TableColumn& out : m_outputs)
            out.higher = isDaylightMetric(out.name);
        for (const std::string& given : m_options.higher) {
            const auto found = std::find_if(m_outputs.begin(), m_outputs.end(),
                                            [&](const TableColumn& out) { return names(out, given, 4); });
            if (found == m_outputs.end())
                problem(0, "no out: column is " + quotedText(given), "the out: columns the higher option names");
            else
                found->higher = true;
        }
    }

    void checkKeys()
    {
        // Each output is compared with those before it, whose keys are already made, so three
        // columns of one key give three problems: one at the second and two at the third.
        for (std::size_t i = 0; i < m_outputs.size(); ++i) {
            m_outputs[i].key = keyOf(m_outputs[i].name);
            for (std::size_t j = 0; j < i; ++j) {
                // The unit is no part of the key, so "out:Cooling[kWh]" and "out:Cooling[W]" clash
                // as "cooling".
                if (m_outputs[j].key == m_outputs[i].key)
                    problem(m_outputs[i].position,
                            "the criterion " + quotedText(m_outputs[i].key) + " of " + quotedText(m_outputs[i].header)
                                + " is that of column " + std::to_string(m_outputs[j].position + 1) + " too",
                            "out: columns of distinct names");
            }
        }
    }

    const TableOptions& m_options;
    std::vector<FileProblem>& m_problems;
    std::vector<TableColumn> m_inputs;
    std::vector<TableColumn> m_outputs;
};

}  // namespace

std::optional<TableColumns> readTableColumns(const std::vector<std::string>& header, const TableOptions& options,
                                             std::vector<FileProblem>& problems)
{
    return HeaderReader(options, problems).read(header);
}

}  // namespace vitrana::import
