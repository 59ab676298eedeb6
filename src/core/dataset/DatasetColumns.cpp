/*
 * Turns the names in a dataset's header into positions that the row checks can use. HeaderReader
 * goes through the header once and places each name as a known column, as a criterion written "key
 * (unit, lower)" or as a life figure, noting a problem for a name that fits none of these. It then
 * judges the header as a whole: the required columns first, and the need for a figure only if
 * nothing else was wrong. A single new problem is enough for no columns to be returned.
 * heldFigures works from the finished columns.
 */
#include "core/dataset/DatasetColumns.h"

#include "core/dataset/DatasetFile.h"
#include "core/dataset/LifeFigureColumns.h"

#include <algorithm>
#include <span>
#include <utility>

namespace vitrana {
namespace {

// Names no criterion of a file's own may take: the known columns and the
// criteria computed from them.
constexpr std::array<std::string_view, 3> ReservedKeys = {"annual_total", "daylight", "entry"};

// The columns every file has: the option's identity.
constexpr std::array<DatasetColumn, 3> RequiredColumns = {DatasetColumn::Option, DatasetColumn::Name,
                                                          DatasetColumn::Orientation};

// The known columns that hold a figure options are judged by.
constexpr std::array<DatasetColumn, 8> FigureColumns = {
    DatasetColumn::DaylightFactor, DatasetColumn::Cost,      DatasetColumn::CostIndex,     DatasetColumn::PeakHeating,
    DatasetColumn::PeakCooling,    DatasetColumn::PeakSolar, DatasetColumn::AnnualHeating, DatasetColumn::AnnualCooling,
};

std::string nameList(std::span<const DatasetColumn> columns)
{
    std::string list;
    for (DatasetColumn column : columns)
        list += (list.empty() ? "" : ", ") + std::string(DatasetColumnNames[static_cast<std::size_t>(column)]);
    return list;
}

std::string knownList()
{
    std::string list;
    for (std::string_view name : DatasetColumnNames)
        list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

std::string expectedColumns()
{
    return "one of " + knownList() + ", or a criterion of the file's own as \"key (unit, lower)\" or"
           + " \"key (unit, higher)\"";
}

std::string addingUpWords()
{
    std::string words;
    // Peak has to stay last in this list, because " or " is put before it and ", " before the
    // others.
    for (AddingUp rule : {AddingUp::PerFacadeArea, AddingUp::PerFloorArea, AddingUp::Mean, AddingUp::Peak})
        words += (words.empty() ? "" : rule == AddingUp::Peak ? " or " : ", ") + std::string(addingUpWord(rule));
    return words;
}

// The known column a misspelt name most likely meant.
std::optional<std::string_view> nearMiss(std::string_view name) { return nearestName(name, DatasetColumnNames); }

bool isKey(std::string_view key)
{
    // The test for an empty key is needed because all_of holds for an empty range. "glare_2"
    // passes; "Glare" and "glare-2" do not.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool isReserved(std::string_view key)
{
    return std::find(DatasetColumnNames.begin(), DatasetColumnNames.end(), key) != DatasetColumnNames.end()
           || std::find(ReservedKeys.begin(), ReservedKeys.end(), key) != ReservedKeys.end();
}

// A column of the form "key (unit, lower|higher)" or "key (unit,
// lower|higher, RULE)": its figure, or why the rule cannot be read. A name
// of neither form gives neither.
struct OwnColumn {
    // At most one of the two is set: the figure when the whole name could be read, badRule when
    // only its adding-up could not.
    std::optional<OwnFigure> figure;
    std::optional<std::string> badRule;
};

// Reads the brackets from the right, so a unit may itself contain ", ". For "glare (%, lower,
// peak)" the last item "peak" is no direction and becomes the rule, the text shrinks to "%,
// lower", the next last item is "lower", and "%" is left as the unit.
OwnColumn ownColumnOf(std::string_view name)
{
    const std::size_t open = name.find(" (");
    if (open == std::string_view::npos || !name.ends_with(')'))
        return {};
    // The 3 taken off are the two characters of " (" and the closing bracket. Both were found
    // above, so the length cannot go below zero.
    std::string_view inside = name.substr(open + 2, name.size() - open - 3);
    std::optional<std::string_view> rule;
    // Captures by reference, so that the second call sees the text after the rule has been cut
    // off.
    const auto lastItem = [&inside] {
        const std::size_t comma = inside.rfind(", ");
        return comma == std::string_view::npos ? std::string_view() : inside.substr(comma + 2);
    };
    std::string_view direction = lastItem();
    // An empty item means there was no ", " to split at; it is kept from counting as a rule and
    // falls through to the return below.
    if (direction != "lower" && direction != "higher" && !direction.empty()) {
        rule = direction;
        inside.remove_suffix(direction.size() + 2);
        direction = lastItem();
    }
    if (direction != "lower" && direction != "higher")
        return {};
    const std::string_view unit = inside.substr(0, inside.size() - direction.size() - 2);
    std::optional<AddingUp> addingUp;
    // The assignment inside the condition is intended: a rule that is written but not known ends
    // here, while without a rule addingUp stays empty and is passed on as such.
    if (rule && !(addingUp = addingUpNamed(*rule)))
        return {std::nullopt, std::string(*rule)};
    return {OwnFigure::named(std::string(name.substr(0, open)), std::string(unit), direction == "higher", addingUp),
            std::nullopt};
}

class HeaderReader {
public:
    HeaderReader(int line, std::vector<FileProblem>& problems) : m_line(line), m_problems(problems) {}

    std::optional<DatasetColumns> read(const std::vector<std::string>& header)
    {
        // The list belongs to the caller and may already hold entries, so only its growth tells
        // whether this header is at fault.
        const std::size_t before = m_problems.size();
        for (std::size_t i = 0; i < header.size(); ++i)
            place(header, i);
        requireAll();
        // Asked only of a header without problems; otherwise a file whose one figure column is
        // misspelt would be told of it twice.
        if (m_problems.size() == before)
            requireAFigure();
        if (m_problems.size() != before)
            return std::nullopt;
        return m_columns;
    }

private:
    void problem(std::size_t position, std::string what, std::string expected)
    {
        m_problems.push_back({m_line, static_cast<int>(position) + 1, std::move(what), std::move(expected)});
    }

    void place(const std::vector<std::string>& header, std::size_t i)
    {
        const std::string& name = header[i];
        // Finding an earlier position than i means a repeat. For "option, name, option" the third
        // name finds position 0 and is reported as a repeat of column 1. Only identical texts
        // match here; placeOwn catches one key written with two different units.
        const auto first = std::find(header.begin(), header.end(), name);
        if (first != header.begin() + static_cast<std::ptrdiff_t>(i)) {
            problem(i, "the column " + quotedText(name) + " appears twice",
                    "each column once; it is column " + std::to_string(first - header.begin() + 1));
            return;
        }
        // The index in DatasetColumnNames serves as the DatasetColumn value, so the names must
        // stay in the order of the enum.
        const auto known = std::find(DatasetColumnNames.begin(), DatasetColumnNames.end(), name);
        if (known != DatasetColumnNames.end())
            m_columns.known[static_cast<std::size_t>(known - DatasetColumnNames.begin())] = i;
        else if (OwnColumn own = ownColumnOf(name); own.figure)
            placeOwn(std::move(*own.figure), i);
        else if (own.badRule)
            problem(i, "the adding-up " + quotedText(*own.badRule) + " of " + quotedText(name) + " is unknown",
                    addingUpWords());
        else if (std::optional<OwnFigure> life = lifeFigureNamed(name))
            placeOwn(std::move(*life), i);
        else
            unknown(name, i);
    }

    void placeOwn(OwnFigure figure, std::size_t i)
    {
        // A criterion called "cost (EUR, lower)" ends here: the bare name "cost" is a known
        // column, but with brackets it would claim a built-in key.
        if (!isKey(figure.field) || isReserved(figure.field)) {
            problem(i, "the criterion key " + quotedText(figure.field) + " is not one of the file's own to name",
                    "lower-case letters, digits and _, not a built-in key");
            return;
        }
        const auto same = [&](const OwnFigure& other) { return other.field == figure.field; };
        // Compares keys alone, so "glare (%, lower)" and "glare (%, higher)" clash although their
        // header texts differ.
        if (std::any_of(m_columns.own.begin(), m_columns.own.end(), same)) {
            problem(i, "the criterion " + quotedText(figure.field) + " appears twice", "each criterion once");
            return;
        }
        if (m_columns.own.size() == MaxOwnFigures) {
            problem(i, "more than " + std::to_string(MaxOwnFigures) + " criteria of the file's own",
                    "at most " + std::to_string(MaxOwnFigures));
            return;
        }
        // The two lists grow together: entry k of own is read from the column at entry k of
        // ownPositions, and the row checks rely on that.
        m_columns.own.push_back(std::move(figure));
        m_columns.ownPositions.push_back(i);
    }

    void unknown(const std::string& name, std::size_t i)
    {
        std::string what = "unknown column " + quotedText(name);
        if (const std::optional<std::string_view> meant = nearMiss(name)) {
            what += "; did you mean \"" + std::string(*meant) + "\"?";
            // Remembered so that requireAll does not also report the intended column as missing.
            m_meant.emplace_back(*meant);
        }
        problem(i, std::move(what), expectedColumns());
    }

    void requireAll()
    {
        // Gathers the missing names into one problem, placed at the first column since an absent
        // column has no position.
        std::string missing;
        for (DatasetColumn column : RequiredColumns) {
            const std::string_view name = DatasetColumnNames[static_cast<std::size_t>(column)];
            // A misspelt column is told once, as unknown with what it meant.
            const bool meant = std::find(m_meant.begin(), m_meant.end(), name) != m_meant.end();
            if (!m_columns.at(column) && !meant)
                missing += (missing.empty() ? "" : ", ") + std::string(name);
        }
        if (!missing.empty())
            problem(0, "the header lacks " + missing,
                    "a header naming option, name and orientation; the other columns may be left out");
    }

    void requireAFigure()
    {
        // Glazing type, shading and benchmark do not count here, because they describe an option
        // without giving a figure to judge it by.
        const bool known = std::any_of(FigureColumns.begin(), FigureColumns.end(),
                                       [this](DatasetColumn column) { return m_columns.at(column).has_value(); });
        if (!known && m_columns.own.empty())
            problem(0, "the header names none of the figures",
                    "one of " + nameList(FigureColumns) + ", or a criterion of the file's own");
    }

    int m_line;
    std::vector<FileProblem>& m_problems;
    DatasetColumns m_columns;
    std::vector<std::string_view> m_meant;
};

}  // namespace

std::optional<DatasetColumns> readDatasetColumns(const std::vector<std::string>& header, int line,
                                                 std::vector<FileProblem>& problems)
{
    // A new reader for each header, because the columns placed and the misspellings noted stay in
    // its members.
    return HeaderReader(line, problems).read(header);
}

HeldFigures heldFigures(const DatasetColumns& columns)
{
    using Column = DatasetColumn;
    // The array must be filled completely. An entry left out would be zero-initialised to the
    // figure numbered 0 and the option column, which each accepted header has, and so could mark
    // that figure as held.
    static constexpr std::array<std::pair<BuiltInFigure, Column>, BuiltInFigureCount> figureColumns = {{
        {BuiltInFigure::GlazingType, Column::GlazingType},
        {BuiltInFigure::Shading, Column::Shading},
        {BuiltInFigure::DaylightFactor, Column::DaylightFactor},
        {BuiltInFigure::Cost, Column::Cost},
        {BuiltInFigure::CostIndex, Column::CostIndex},
        {BuiltInFigure::PeakHeating, Column::PeakHeating},
        {BuiltInFigure::PeakCooling, Column::PeakCooling},
        {BuiltInFigure::PeakSolar, Column::PeakSolar},
        {BuiltInFigure::AnnualHeating, Column::AnnualHeating},
        {BuiltInFigure::AnnualCooling, Column::AnnualCooling},
    }};
    HeldFigures held;
    for (const auto& [figure, column] : figureColumns)
        held.set(static_cast<std::size_t>(figure), columns.at(column).has_value());
    // Has to follow the loop, which clears this bit when there is no cost_index column.
    if (columns.at(Column::Cost))
        held.set(static_cast<std::size_t>(BuiltInFigure::CostIndex));
    return held;
}

}  // namespace vitrana
