/*
 * Checks a dataset's rows and builds the FacadeDataset from them. DatasetChecker passes its calls
 * to Rows, which reads each row into a RowValues as it arrives and notes problems without
 * stopping. After the last row, finish settles blank cost indices, groups the rows by option,
 * checks each option as a whole, picks the benchmark and makes the records. Later stages rely on
 * earlier ones having found nothing wrong, so run returns between them as soon as a problem is
 * noted. Rows and options are linked by pointers into m_rows, which must not grow once grouping
 * has begun.
 */
#include "core/dataset/DatasetValidation.h"

#include "core/dataset/DatasetColumns.h"
#include "core/dataset/DatasetFile.h"
#include "core/dataset/LifeFigureColumns.h"
#include "core/dataset/SpreadsheetNumber.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

namespace vitrana {
namespace {

using Column = DatasetColumn;

constexpr std::string_view ServiceLifeField = "service_life";

// What one row of the file holds, read and checked field by field.
struct RowValues {
    int line = 0;
    // 0 stands for a number that could not be read; groupOptions leaves such rows out.
    int option = 0;
    // Views of the table's texts, or of a compiled-in glazing type.
    std::string_view name;
    std::string_view glazingType;
    int shading = WithoutShading;
    double daylightFactor = 0.0;
    double cost = 0.0;
    // Empty when the file has no such column or the field is blank.
    std::optional<double> costIndex;
    bool benchmark = false;
    // A code counted from 1 in the order of OrientationNames, or 0 for a name that is not known.
    int orientation = 1;
    // Peak heating, peak cooling, peak solar, annual heating and annual cooling, in the order of
    // DatasetColumn.
    std::array<double, 5> figures{};
    // One value for each criterion in the columns' own list, in the same order.
    std::vector<double> own;
};

// The rows of one option, in file order.
struct OptionRows {
    std::vector<const RowValues*> rows;
    std::array<const RowValues*, OrientationCount> byOrientation{};
};

std::string orientationList()
{
    std::string list;
    for (std::string_view name : OrientationNames)
        list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// The glazing type a field names: codes 1 to 4 and the compiled-in names
// (with or without the trailing blank) give the compiled-in entry.
std::string_view glazingTypeOf(std::string_view field)
{
    const std::string_view text = trimmedField(field);
    for (std::size_t i = 0; i < GlazingTypeEntries.size(); ++i) {
        const std::string_view entry = GlazingTypeEntries[i];
        // Only a single digit is a code: "2" gives the second entry, while "12" is taken as a
        // type's name.
        const bool isCode = text.size() == 1 && text[0] == char('1' + i);
        if (isCode || text == entry || text == trimmedField(entry))
            return entry;
    }
    return text;
}

}  // namespace

// Reads and checks each row as it comes, then the options the rows make up.
class DatasetChecker::Rows {
public:
    Rows(const TextTable& table, DatasetColumns columns, std::size_t textSize)
        : m_table(table), m_columns(std::move(columns))
    {
        // No row is narrower than its separators: reserving for as many as
        // that allows costs address space only, and no copy as rows come.
        const std::size_t width = std::max<std::size_t>(m_table.header.size(), 1);
        m_rows.reserve(std::min(textSize / width + 1, MaxDatasetRows));
    }

    void take(const TableRow& row)
    {
        // Row 80000 is still read and row 80001 is the first to be refused. Only that first one is
        // remembered, and later rows are merely counted.
        if (++m_rowCount > MaxDatasetRows) {
            if (!m_tooMany)
                m_tooMany =
                    FileProblem{row.line, 1, "more than " + std::to_string(MaxDatasetRows) + " rows",
                                "at most " + std::to_string(FacadeDataset::MaxOptionCount) + " options of 8 rows"};
            return;
        }
        m_rows.push_back(readRow(row));
    }

    std::optional<FacadeDataset> finish(std::vector<FileProblem>& problems)
    {
        // Returns before m_problems is handed over, so a file with too many rows gets this one
        // problem and not those of its rows.
        if (m_tooMany) {
            problems.push_back(std::move(*m_tooMany));
            return std::nullopt;
        }
        if (m_rows.empty()) {
            problems.push_back(
                {1, 1, "the file holds no option", "one row per option and orientation after the header"});
            return std::nullopt;
        }
        // Must precede run, because dropping the cost_index column changes what the option checks,
        // the records and heldFigures see.
        settleBlankCostIndices();
        std::optional<FacadeDataset> dataset = run();
        // Done whether or not there is a dataset, as these problems are the reason when there is
        // none.
        std::move(m_problems.begin(), m_problems.end(), std::back_inserter(problems));
        return dataset;
    }

private:
    std::optional<FacadeDataset> run()
    {
        if (!groupOptions())
            return std::nullopt;
        for (const auto& [number, option] : m_options)
            checkOption(number, option);
        // Runs even if an option has failed its checks, so that a second benchmark mark is
        // reported in the same go.
        const int benchmark = benchmarkOption();
        // The records need complete options: optionRecord uses the orientation minus 1 as an
        // index, which the 0 of an unknown orientation would break.
        if (!m_problems.empty())
            return std::nullopt;
        std::vector<OptionRecord> records = optionRecords(benchmark);
        if (!m_problems.empty())
            return std::nullopt;
        // Copies the names, which until now were views of the table's text or of the compiled-in
        // entries.
        const std::vector<std::string> glazingTypes(m_glazingTypes.begin(), m_glazingTypes.end());
        // The rows are in the records now; their room goes before the
        // dataset takes its own.
        std::vector<RowValues>().swap(m_rows);
        // The entries point into the rows just released, so they are dropped before anything can
        // follow them.
        m_options.clear();
        return FacadeDataset::fromRecords(std::move(records), glazingTypes, benchmark, m_columns.own,
                                          heldFigures(m_columns));
    }

    // A cost_index column blank on every row, as a spreadsheet exports one
    // nobody filled in, reads as the column left out; else each blank is
    // a number missing.
    void settleBlankCostIndices()
    {
        // With 16 rows, 16 blanks drop the column, while 15 blanks give 15 problems. Without the
        // column there are no blanks and at least one row, so the counts differ and the loop below
        // has nothing to do.
        if (m_blankCostIndices.size() == m_rows.size()) {
            m_columns.known[static_cast<std::size_t>(Column::CostIndex)].reset();
            return;
        }
        for (const auto& [line, text] : m_blankCostIndices)
            notANumber(line, *m_columns.at(Column::CostIndex), text);
    }

private:
    void problem(int line, std::size_t position, std::string what, std::string expected)
    {
        m_problems.push_back({line, static_cast<int>(position) + 1, std::move(what), std::move(expected)});
    }

    // Dereferences the position unchecked: call it only for option, name and orientation, which an
    // accepted header has, or after has().
    const TableCell& cell(const TableRow& row, Column column) const { return row.cells[*m_columns.at(column)]; }
    bool has(Column column) const { return m_columns.at(column).has_value(); }

    // Goes on after a bad field, so that one run reports the problems of the whole row. A field
    // that fails gets a plain value such as 0, which never reaches a record because the problem
    // prevents that.
    RowValues readRow(const TableRow& row)
    {
        RowValues v;
        v.line = row.line;
        v.option = optionNumber(row);
        v.name = trimmedField(cell(row, Column::Name).text);
        if (v.name.empty())
            problem(row.line, *m_columns.at(Column::Name), "the name is empty", "the option's name");
        if (has(Column::GlazingType)) {
            v.glazingType = glazingTypeOf(cell(row, Column::GlazingType).text);
            if (v.glazingType.empty())
                problem(row.line, *m_columns.at(Column::GlazingType), "the glazing type is empty",
                        "a code 1 to 4 or a name");
        }
        if (has(Column::Shading))
            v.shading = shading(row);
        v.daylightFactor = number(row, Column::DaylightFactor, 0.0, 100.0);
        v.cost = number(row, Column::Cost, 0.0);
        if (has(Column::CostIndex))
            v.costIndex = costIndex(row);
        v.benchmark = benchmarkMark(row);
        v.orientation = orientation(row);
        // Steps through five neighbouring enum values from PeakHeating to AnnualCooling, so these
        // must stay together and in order in DatasetColumn.
        for (std::size_t i = 0; i < v.figures.size(); ++i)
            v.figures[i] = number(row, static_cast<Column>(static_cast<std::size_t>(Column::PeakHeating) + i), 0.0);
        v.own.reserve(m_columns.ownPositions.size());
        for (std::size_t i = 0; i < m_columns.ownPositions.size(); ++i)
            v.own.push_back(ownNumber(row, i));
        // Needs the figures filled in above.
        checkAnnualTotal(row, v);
        return v;
    }

    // The annual total is the two demands added up, which must be a number.
    void checkAnnualTotal(const TableRow& row, const RowValues& v)
    {
        const auto heating =
            static_cast<std::size_t>(Column::AnnualHeating) - static_cast<std::size_t>(Column::PeakHeating);
        // Each demand is finite by itself, yet the sum may not be: 1e308 plus 1e308 is past the
        // largest double and becomes infinity. heating is 3 here, so the cooling demand is at 4.
        if (!std::isfinite(v.figures[heating] + v.figures[heating + 1]))
            problem(row.line, m_columns.at(Column::AnnualCooling).value_or(0),
                    "annual_heating plus annual_cooling is more than a number can hold",
                    "demands that add up to a finite number");
    }

    // A figure of the file's own; a service life is a year or more, as
    // replacements are counted by whole years.
    double ownNumber(const TableRow& row, std::size_t own)
    {
        const std::size_t position = m_columns.ownPositions[own];
        // A field that cannot be read comes back as 0, which is also under a year; comparing the
        // counts avoids a second problem for the same field.
        const std::size_t before = m_problems.size();
        // No limits are given, so a criterion of the file's own may be negative.
        const double value = numberAt(row, position, std::nullopt, std::nullopt);
        if (m_problems.size() == before && m_columns.own[own].field == ServiceLifeField && value < 1.0)
            problem(row.line, position,
                    m_table.header[position] + " " + quotedText(row.cells[position].text) + " is under a year",
                    "a service life of 1 year or more");
        return value;
    }

    // A blank cost index waits until every row has come.
    std::optional<double> costIndex(const TableRow& row)
    {
        const std::string_view text = cell(row, Column::CostIndex).text;
        // A cost index that is given may be any finite number, as no range is passed on.
        if (!trimmedField(text).empty())
            return number(row, Column::CostIndex);
        // Whether a blank is a fault depends on the other rows, so its line and text are kept for
        // settleBlankCostIndices.
        m_blankCostIndices.emplace_back(row.line, text);
        return std::nullopt;
    }

    void notANumber(int line, std::size_t position, std::string_view text)
    {
        problem(line, position, m_table.header[position] + " " + quotedText(text) + " is not a number",
                spreadsheetNumberExpected(text, m_table.decimalComma));
    }

    // The figure of a column the file has, else 0.
    double number(const TableRow& row, Column column, std::optional<double> min = std::nullopt,
                  std::optional<double> max = std::nullopt)
    {
        return has(column) ? numberAt(row, *m_columns.at(column), min, max) : 0.0;
    }

    // Gives the number, or notes exactly one problem and gives 0. The finite test comes before the
    // range test because a NaN would pass both comparisons.
    double numberAt(const TableRow& row, std::size_t position, std::optional<double> min, std::optional<double> max)
    {
        const std::string_view text = row.cells[position].text;
        const std::string& name = m_table.header[position];
        const std::optional<double> value = spreadsheetNumber(text, m_table.decimalComma);
        if (!value) {
            notANumber(row.line, position, text);
        } else if (!std::isfinite(*value)) {
            problem(row.line, position, name + " " + quotedText(text) + " is not a finite number",
                    "a finite decimal number");
        } else if ((min && *value < *min) || (max && *value > *max)) {
            // The words assume a minimum of 0 and a maximum of 100, as for the daylight factor,
            // the one column read with a maximum. Another range would need its own words.
            problem(row.line, position, name + " " + quotedText(text) + " is out of range",
                    max ? "0 to 100" : "0 or more");
        } else {
            return *value;
        }
        return 0.0;
    }

    int optionNumber(const TableRow& row)
    {
        const TableCell& c = cell(row, Column::Option);
        // A text with a comma is refused before it is read as a number, so "1,0" is not option 1
        // even where the file uses decimal commas.
        const std::optional<double> value =
            c.text.find(',') == std::string_view::npos ? spreadsheetNumber(c.text, m_table.decimalComma) : std::nullopt;
        // The range is written as a negated "inside" test so that NaN is refused too. The upper
        // end of 1e9 keeps the conversion below within a 32-bit int, and the floor test refuses
        // 2.5.
        if (!value || !(*value >= 1 && *value <= 1e9) || std::floor(*value) != *value) {
            problem(row.line, *m_columns.at(Column::Option),
                    "the option " + quotedText(c.text) + " is no option number", "a whole number from 1 to 1000000000");
            return 0;
        }
        return static_cast<int>(*value);
    }

    int shading(const TableRow& row)
    {
        const std::string_view text = trimmedField(cell(row, Column::Shading).text);
        if (text == "1" || text == "without")
            return WithoutShading;
        if (text == "2" || text == "with")
            return WithShading;
        problem(row.line, *m_columns.at(Column::Shading), "the shading " + quotedText(text) + " is unknown",
                "1 or without, 2 or with");
        return WithoutShading;
    }

    bool benchmarkMark(const TableRow& row)
    {
        if (!m_columns.at(Column::Benchmark))
            return false;
        const std::string_view text = trimmedField(cell(row, Column::Benchmark).text);
        if (text == "yes" || text == "1" || text == "true")
            return true;
        if (!(text.empty() || text == "no" || text == "0" || text == "false"))
            problem(row.line, *m_columns.at(Column::Benchmark),
                    "the benchmark mark " + quotedText(text) + " is unknown",
                    "yes, 1 or true on the benchmark's rows; no, 0, false or nothing elsewhere");
        return false;
    }

    int orientation(const TableRow& row)
    {
        const std::string_view text = trimmedField(cell(row, Column::Orientation).text);
        const auto found = std::find(OrientationNames.begin(), OrientationNames.end(), text);
        if (found == OrientationNames.end()) {
            problem(row.line, *m_columns.at(Column::Orientation), "the orientation " + quotedText(text) + " is unknown",
                    "one of " + orientationList());
            return 0;
        }
        // The code is the position plus 1, which leaves 0 free for an unknown name.
        return static_cast<int>(found - OrientationNames.begin()) + 1;
    }

    // False when the file holds more options than a dataset may.
    bool groupOptions()
    {
        for (const RowValues& row : m_rows) {
            // The unreadable number already has its problem; grouping such rows would invent an
            // option 0.
            if (row.option == 0)
                continue;
            auto [at, added] = m_options.try_emplace(row.option);
            // Checked after the insertion, so the first option past the limit triggers it. Further
            // rows of options already known do not.
            if (added && m_options.size() > static_cast<std::size_t>(FacadeDataset::MaxOptionCount)) {
                problem(row.line, 0, "more than " + std::to_string(FacadeDataset::MaxOptionCount) + " options",
                        "at most " + std::to_string(FacadeDataset::MaxOptionCount) + " options");
                return false;
            }
            // The pointer stays valid because no row is added to m_rows after this point.
            at->second.rows.push_back(&row);
            // Types are listed in the order they first appear, and that order decides the codes
            // optionRecord gives them.
            if (has(Column::GlazingType)
                && std::find(m_glazingTypes.begin(), m_glazingTypes.end(), row.glazingType) == m_glazingTypes.end())
                m_glazingTypes.push_back(row.glazingType);
        }
        return true;
    }

    void checkOption(int number, const OptionRows& option)
    {
        // An option always has a first row, because groupOptions creates the entry and adds a row
        // to it in the same step.
        const RowValues& first = *option.rows.front();
        std::array<const RowValues*, OrientationCount> seen{};
        for (const RowValues* row : option.rows) {
            // Comparing with the first row alone means that one deviating row is reported once and
            // not against each of its neighbours.
            if (row != &first)
                checkSameAsFirst(*row, first);
            if (row->orientation == 0)
                continue;
            // A reference, so that the assignment below fills seen. The first row keeps the place,
            // and a third row for the same orientation is also pointed to the first.
            const RowValues*& slot = seen[static_cast<std::size_t>(row->orientation - 1)];
            if (slot)
                problem(row->line, *m_columns.at(Column::Orientation),
                        "option " + std::to_string(number) + " has a second "
                            + std::string(orientationName(row->orientation)) + " row",
                        "one row per option and orientation; the first is on line " + std::to_string(slot->line));
            else
                slot = row;
        }
        checkAllOrientations(number, first, seen);
    }

    void checkSameAsFirst(const RowValues& row, const RowValues& first)
    {
        // The has() test guards the dereference of the position. The peaks, the annual demands and
        // the file's own criteria are not compared, since they belong to a single orientation.
        const auto differs = [&](bool same, Column column) {
            if (!same && has(column))
                problem(row.line, *m_columns.at(column),
                        std::string(DatasetColumnNames[static_cast<std::size_t>(column)]) + " differs from line "
                            + std::to_string(first.line),
                        "the same on all 8 rows of option " + std::to_string(first.option));
        };
        differs(row.name == first.name, Column::Name);
        differs(row.glazingType == first.glazingType, Column::GlazingType);
        differs(row.shading == first.shading, Column::Shading);
        differs(row.daylightFactor == first.daylightFactor, Column::DaylightFactor);
        differs(row.cost == first.cost, Column::Cost);
        // Compares optionals: two blanks are equal, a blank and a number are not.
        differs(row.costIndex == first.costIndex, Column::CostIndex);
        differs(row.benchmark == first.benchmark, Column::Benchmark);
    }

    void checkAllOrientations(int number, const RowValues& first,
                              const std::array<const RowValues*, OrientationCount>& seen)
    {
        std::string missing;
        for (int code = 1; code <= OrientationCount; ++code) {
            if (!seen[static_cast<std::size_t>(code - 1)])
                missing += (missing.empty() ? "" : ", ") + std::string(orientationName(code));
        }
        if (!missing.empty()) {
            problem(first.line, 0, "option " + std::to_string(number) + " lacks " + missing,
                    "8 rows per option, one per orientation");
            // problem() does not take this flag, so it is set on the entry just added.
            m_problems.back().follows = true;
        }
    }

    // The option the file marks, else the lowest-numbered one.
    int benchmarkOption()
    {
        const RowValues* marked = nullptr;
        // The map is sorted by number, so the lowest-numbered marked option is kept and each later
        // one is reported against it.
        for (const auto& [number, option] : m_options) {
            // The first row speaks for the option, as checkSameAsFirst reports rows whose mark
            // differs.
            const RowValues& first = *option.rows.front();
            if (!first.benchmark)
                continue;
            if (marked)
                problem(first.line, *m_columns.at(Column::Benchmark),
                        "option " + std::to_string(number) + " is marked as the benchmark too",
                        "one benchmark option; option " + std::to_string(marked->option) + " is marked on line "
                            + std::to_string(marked->line));
            else
                marked = &first;
        }
        if (marked)
            return marked->option;
        // There is no option at all when no row had a readable number. The 0 is then not used,
        // because those problems stop run.
        return m_options.empty() ? 0 : m_options.begin()->first;
    }

    // The cost index of an option: as the file gives it, else the whole
    // number nearest to 100 times its cost over the benchmark's; 0 in a
    // file without costs.
    std::optional<double> costIndex(const RowValues& first, const RowValues& benchmark)
    {
        if (first.costIndex)
            return first.costIndex;
        if (!has(Column::Cost))
            return 0.0;
        // A cost of 250 against a benchmark of 200 gives 125; 130 against 120 gives 108.33,
        // rounded to 108.
        if (benchmark.cost > 0.0)
            return std::round(100.0 * first.cost / benchmark.cost);
        // Empty tells optionRecords that the benchmark's cost is 0, so that it can report this in
        // place of dividing by it.
        return std::nullopt;
    }

    std::vector<OptionRecord> optionRecords(int benchmark)
    {
        // at() finds the entry because run comes here only without problems, when the benchmark is
        // one of the grouped options.
        const RowValues& benchmarkRow = *m_options.at(benchmark).rows.front();
        std::vector<OptionRecord> records;
        records.reserve(m_options.size());
        for (const auto& [number, option] : m_options) {
            const RowValues& first = *option.rows.front();
            const std::optional<double> index = costIndex(first, benchmarkRow);
            if (!index) {
                problem(benchmarkRow.line, *m_columns.at(Column::Cost), "the benchmark option costs 0",
                        "a cost above 0 to compute cost indices against, or a cost_index column");
                // Stops at the first failure, as the benchmark's cost would fail the other options
                // in the same way. The partial list is thrown away by run, which sees the new
                // problem.
                return records;
            }
            // Finite costs can still give an infinite index: 1e300 over a benchmark of 1e-10 is
            // far past the largest double.
            if (!std::isfinite(*index)) {
                problem(first.line, *m_columns.at(Column::Cost),
                        "the cost index of option " + std::to_string(number) + " is more than a number can hold",
                        "a cost at most 1e306 times the benchmark's, or a cost_index column");
                return records;
            }
            records.push_back(optionRecord(number, option, *index));
        }
        return records;
    }

    OptionRecord optionRecord(int number, const OptionRows& option, double costIndex) const
    {
        const RowValues& first = *option.rows.front();
        const auto type = std::find(m_glazingTypes.begin(), m_glazingTypes.end(), first.glazingType);
        // Codes count from 1 in the order of m_glazingTypes; 0 means the file has no glazing type
        // column.
        const int glazingType = has(Column::GlazingType) ? static_cast<int>(type - m_glazingTypes.begin()) + 1 : 0;
        OptionRecord r{number,   std::string(first.name), glazingType, first.shading, first.daylightFactor, first.cost,
                       costIndex};
        r.own.resize(m_columns.own.size());
        for (const RowValues* row : option.rows) {
            // Rows may come in any order within an option; the orientation decides the place in
            // each figure's row of values.
            const auto o = static_cast<std::size_t>(row->orientation - 1);
            // The index into figures is the distance of a member from peakHeating, so the five
            // members must lie side by side in OptionRecord in the same order as
            // RowValues::figures.
            for (OrientationRow* figure :
                 {&r.peakHeating, &r.peakCooling, &r.peakSolar, &r.annualHeating, &r.annualCooling})
                (*figure)[o] = row->figures[static_cast<std::size_t>(figure - &r.peakHeating)];
            for (std::size_t i = 0; i < r.own.size(); ++i)
                r.own[i][o] = row->own[i];
        }
        return r;
    }

    // A reference, read until finish for the header's names and the decimal comma, so the table
    // must outlive the checker.
    const TextTable& m_table;
    DatasetColumns m_columns;
    std::vector<FileProblem> m_problems;
    std::size_t m_rowCount = 0;
    std::optional<FileProblem> m_tooMany;
    std::vector<std::pair<int, std::string_view>> m_blankCostIndices;
    // Filled by take and pointed into by m_options; run releases it once the records are made.
    std::vector<RowValues> m_rows;
    // Sorted by option number, which gives the order of the records whatever the order of the
    // rows.
    std::map<int, OptionRows> m_options;
    std::vector<std::string_view> m_glazingTypes;
};

DatasetChecker::DatasetChecker(const TextTable& table, DatasetColumns columns, std::size_t textSize)
    : m_rows(std::make_unique<Rows>(table, std::move(columns), textSize))
{
}

// Defined here, where Rows is a complete type, as the unique_ptr needs that to delete it.
DatasetChecker::~DatasetChecker() = default;

void DatasetChecker::take(const TableRow& row) { m_rows->take(row); }

// To be called once, after the last row, because it moves the collected rows and problems out.
std::optional<FacadeDataset> DatasetChecker::finish(std::vector<FileProblem>& problems)
{
    return m_rows->finish(problems);
}

}  // namespace vitrana
