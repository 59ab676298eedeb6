#include "core/dataset/DatasetColumns.h"

#include "core/dataset/DatasetFile.h"

#include <algorithm>

namespace vitrana {
namespace {

// Names no criterion of a file's own may take: the known columns and the
// criteria computed from them.
constexpr std::array<std::string_view, 3> ReservedKeys = {"annual_total", "daylight", "entry"};

bool isOptional(DatasetColumn column)
{
    return column == DatasetColumn::CostIndex || column == DatasetColumn::Benchmark;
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

// The known column a misspelt name most likely meant.
std::optional<std::string_view> nearMiss(std::string_view name) { return nearestName(name, DatasetColumnNames); }

bool isKey(std::string_view key)
{
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool isReserved(std::string_view key)
{
    return std::find(DatasetColumnNames.begin(), DatasetColumnNames.end(), key) != DatasetColumnNames.end()
           || std::find(ReservedKeys.begin(), ReservedKeys.end(), key) != ReservedKeys.end();
}

// "key (unit, lower)" split into its parts, or nothing when the name does
// not have that form.
std::optional<OwnFigure> ownFigureOf(std::string_view name)
{
    const std::size_t open = name.find(" (");
    const std::size_t comma = name.rfind(", ");
    if (open == std::string_view::npos || comma == std::string_view::npos || comma < open || !name.ends_with(')'))
        return std::nullopt;
    const std::string_view direction = name.substr(comma + 2, name.size() - comma - 3);
    if (direction != "lower" && direction != "higher")
        return std::nullopt;
    return OwnFigure::named(std::string(name.substr(0, open)), std::string(name.substr(open + 2, comma - open - 2)),
                            direction == "higher");
}

class HeaderReader {
public:
    explicit HeaderReader(std::vector<FileProblem>& problems) : m_problems(problems) {}

    std::optional<DatasetColumns> read(const std::vector<std::string>& header)
    {
        const std::size_t before = m_problems.size();
        for (std::size_t i = 0; i < header.size(); ++i)
            place(header, i);
        requireAll();
        if (m_problems.size() != before)
            return std::nullopt;
        return m_columns;
    }

private:
    void problem(std::size_t position, std::string what, std::string expected)
    {
        m_problems.push_back({1, static_cast<int>(position) + 1, std::move(what), std::move(expected)});
    }

    void place(const std::vector<std::string>& header, std::size_t i)
    {
        const std::string& name = header[i];
        const auto first = std::find(header.begin(), header.end(), name);
        if (first != header.begin() + static_cast<std::ptrdiff_t>(i)) {
            problem(i, "the column " + quotedText(name) + " appears twice",
                    "each column once; it is column " + std::to_string(first - header.begin() + 1));
            return;
        }
        const auto known = std::find(DatasetColumnNames.begin(), DatasetColumnNames.end(), name);
        if (known != DatasetColumnNames.end())
            m_columns.known[static_cast<std::size_t>(known - DatasetColumnNames.begin())] = i;
        else if (std::optional<OwnFigure> own = ownFigureOf(name))
            placeOwn(std::move(*own), i);
        else
            unknown(name, i);
    }

    void placeOwn(OwnFigure figure, std::size_t i)
    {
        if (!isKey(figure.field) || isReserved(figure.field)) {
            problem(i, "the criterion key " + quotedText(figure.field) + " is not one of the file's own to name",
                    "lower-case letters, digits and _, not a built-in key");
            return;
        }
        const auto same = [&](const OwnFigure& other) { return other.field == figure.field; };
        if (std::any_of(m_columns.own.begin(), m_columns.own.end(), same)) {
            problem(i, "the criterion " + quotedText(figure.field) + " appears twice", "each criterion once");
            return;
        }
        if (m_columns.own.size() == MaxOwnFigures) {
            problem(i, "more than " + std::to_string(MaxOwnFigures) + " criteria of the file's own",
                    "at most " + std::to_string(MaxOwnFigures));
            return;
        }
        m_columns.own.push_back(std::move(figure));
        m_columns.ownPositions.push_back(i);
    }

    void unknown(const std::string& name, std::size_t i)
    {
        std::string what = "unknown column " + quotedText(name);
        if (const std::optional<std::string_view> meant = nearMiss(name)) {
            what += "; did you mean \"" + std::string(*meant) + "\"?";
            m_meant.emplace_back(*meant);
        }
        problem(i, std::move(what), expectedColumns());
    }

    void requireAll()
    {
        std::string missing;
        for (std::size_t c = 0; c < DatasetColumnCount; ++c) {
            // A misspelt column is told once, as unknown with what it meant.
            const bool meant = std::find(m_meant.begin(), m_meant.end(), DatasetColumnNames[c]) != m_meant.end();
            if (!m_columns.known[c] && !isOptional(static_cast<DatasetColumn>(c)) && !meant)
                missing += (missing.empty() ? "" : ", ") + std::string(DatasetColumnNames[c]);
        }
        if (!missing.empty())
            problem(0, "the header lacks " + missing,
                    "a header naming " + knownList() + "; cost_index and benchmark may be left out");
    }

    std::vector<FileProblem>& m_problems;
    DatasetColumns m_columns;
    std::vector<std::string_view> m_meant;
};

}  // namespace

std::optional<DatasetColumns> readDatasetColumns(const std::vector<std::string>& header,
                                                 std::vector<FileProblem>& problems)
{
    return HeaderReader(problems).read(header);
}

}  // namespace vitrana
