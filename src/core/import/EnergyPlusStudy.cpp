/*
 * Turns a study CSV into a dataset by reading the run databases its rows name. The text is split,
 * columns and rows are read, the grid of options and orientations is checked, the runs are read
 * side by side, and the dataset is built in grid order. The stages share one problem list, and a
 * dataset comes out only while that list is empty. Rows, runs and daylight means stay in the
 * file's row order throughout; only the output is sorted.
 */
#include "core/import/EnergyPlusStudy.h"
#include "core/dataset/SpreadsheetNumber.h"

#include "core/import/ImportText.h"
#include "core/import/RunFigures.h"
#include "core/import/SideBySide.h"
#include "core/import/StudyRows.h"
#include "core/import/StudySources.h"

#include "core/dataset/CsvTable.h"
#include "core/dataset/DatasetFile.h"
#include "core/dataset/Options.h"
#include "core/dataset/RegularFile.h"
#include "core/selection/NumberText.h"

#include <atomic>
#include <map>

namespace vitrana::import {
namespace {

namespace fs = std::filesystem;

// 64 MiB; daylightMean passes the same figure in words for its message, so the two change
// together.
constexpr std::size_t MaxDaylightFileBytes = 64u * 1024u * 1024u;

// Whether the path leads out of the folder, once both are resolved.
bool isOutside(const fs::path& path, const fs::path& folder)
{
    std::error_code error;
    const fs::path file = fs::weakly_canonical(path, error);
    const fs::path base = fs::weakly_canonical(folder, error);
    if (error)
        return false;
    // The relative path is empty when the two have no common root, and starts with ".." when the
    // file lies beside or above the folder. From /s/study, /s/runs/a.sql gives ../runs/a.sql and
    // is outside; /s/study/a.sql gives a.sql and is not.
    const fs::path relative = file.lexically_relative(base);
    return relative.empty() || *relative.begin() == "..";
}

// Serves a single call of run(): the vectors fill up as the import goes and are not cleared. It
// should not be copied midway, as m_runs points into its own m_distinct.
class StudyImporter {
public:
    StudyImporter(const fs::path& study, const StudyOptions& options)
        : m_study(study), m_folder(study.parent_path()), m_options(options)
    {
    }

    ImportResult run()
    {
        const FileReading file = readRegularFile(m_study.string(), MaxDatasetFileBytes, "64 MiB");
        if (!file.error.empty())
            return {std::nullopt,
                    {m_study.string() + ":1:1: the file cannot be read: " + file.error + " (a study CSV file)"}};
        // The split table points into file.bytes, so file has to stay alive until the dataset,
        // which holds strings of its own, is built.
        std::optional<ImportedDataset> dataset = read(file.bytes);
        if (!m_problems.empty())
            return {std::nullopt, problemLines(m_study.string(), std::move(m_problems))};
        return {std::move(dataset), {}};
    }

private:
    // No run is opened before the whole table has passed its checks, so a fault in the CSV is told
    // without waiting for the databases.
    std::optional<ImportedDataset> read(const std::string& text)
    {
        const std::optional<TextTable> split = splitStudyTable(text, "study", m_problems);
        if (!split)
            return std::nullopt;
        const TextTable& table = *split;
        const std::optional<StudyColumns> columns = readStudyColumns(table.header, m_problems);
        if (!columns)
            return std::nullopt;
        m_rows = readStudyRows(table, *columns, m_problems);
        // A row left out for its own fault is not told again as missing.
        if (!m_problems.empty())
            return std::nullopt;
        std::vector<GridRow> grid;
        // The grid keeps the positions of m_rows, so what gridOrder returns also indexes m_runs
        // and m_daylight.
        for (const StudyRow& row : m_rows)
            grid.push_back(row.grid);
        const std::vector<std::size_t> order = gridOrder(grid, static_cast<int>(columns->orientation) + 1, m_problems);
        if (!m_problems.empty())
            return std::nullopt;
        readRuns(*columns);
        if (!m_problems.empty())
            return std::nullopt;
        return dataset(table, *columns, order);
    }

    // Each run the rows name (a results path with its zones) is read once,
    // the runs side by side; what went wrong is told in the rows' order,
    // at the first row that names the run, as when they are read in turn.
    void readRuns(const StudyColumns& columns)
    {
        // runOfRow gives each row's index into m_distinct, firstRow the row that first named each
        // run. Rows naming runs A, B, A give runOfRow 0, 1, 0 and a firstRow of two entries.
        std::vector<std::size_t> runOfRow;
        std::vector<const StudyRow*> firstRow;
        std::map<std::string, std::size_t> known;
        for (const StudyRow& row : m_rows) {
            const auto [place, added] = known.try_emplace(runKey(row), firstRow.size());
            if (added)
                firstRow.push_back(&row);
            runOfRow.push_back(place->second);
        }
        // Sized before the reading starts and not resized after: each call writes only its own
        // element, so no lock is needed, and the pointers put in m_runs stay valid.
        m_distinct.resize(firstRow.size());
        std::vector<std::optional<RunFileError>> failures(firstRow.size());
        std::atomic<bool> stopped = false;
        sideBySide(firstRow.size(), [&](std::size_t i) {
            // Once one call sees the stop, later ones skip their run without asking again; a run
            // already being read is finished first.
            if (stopped || (m_options.stopped && m_options.stopped()))
                stopped = true;
            else
                failures[i] = readRun(*firstRow[i], m_distinct[i]);
        });
        // Skipped runs have neither figures nor a failure, so the loop below would take them for
        // good ones.
        if (stopped) {
            m_problems.push_back({m_rows.front().grid.line, 1, "the import was stopped", "the study read to its end"});
            return;
        }
        // Goes on past a failed run, so one import tells the faults of all runs and daylight
        // files.
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const StudyRow& row = m_rows[i];
            const std::size_t run = runOfRow[i];
            if (const std::optional<RunFileError>& error = failures[run]; error && firstRow[run] == &row)
                m_problems.push_back({row.grid.line, static_cast<int>(columns.results) + 1,
                                      "results " + quotedText(row.results, 200) + ": " + error->what(),
                                      error->expected()});
            m_runs.push_back(&m_distinct[run]);
            if (row.daylight)
                m_daylight.push_back(daylightMean(row, static_cast<int>(*columns.daylight) + 1));
        }
    }

    static std::string runKey(const StudyRow& row)
    {
        // The zones belong to the key because the figures are read for them: one file named with
        // other zones, or with the same ones in another order, is a run of its own.
        std::string key = row.results;
        for (const std::string& zone : row.zones)
            key += '\n' + zone;
        return key;
    }

    // Reads the run a row names into `run`; what went wrong, if anything.
    std::optional<RunFileError> readRun(const StudyRow& row, StudyRun& run) const
    {
        run = {row.results, {}, false, true};
        // An absolute results path replaces the folder here; a relative one counts from the
        // study's folder.
        const fs::path path = m_folder / fs::path(row.results);
        // Only noted: a run outside the folder is read all the same.
        run.outside = isOutside(path, m_folder);
        try {
            // The error is handed back as a value, so that readRuns can tell it later in row
            // order.
            RunDatabase database(path, m_options.timeLimitPerRun);
            run.reading = readRunFigures(database, row.zones);
            return std::nullopt;
        } catch (const RunFileError& error) {
            run.read = false;
            return error;
        }
    }

    double daylightMean(const StudyRow& row, int column)
    {
        // The 0.0 only keeps m_daylight in step with the rows; the problem added with it makes
        // read() give up before the value is used.
        const auto fail = [&](const std::string& what, const std::string& expected) {
            m_problems.push_back(
                {row.grid.line, column, "daylight " + quotedText(*row.daylight, 200) + ": " + what, expected});
            return 0.0;
        };
        // An empty path would join to the study's folder itself, so it gets a message of its own.
        if (row.daylight->empty())
            return fail("the path is empty", "a file of one number per line");
        const FileReading file =
            readRegularFile((m_folder / fs::path(*row.daylight)).string(), MaxDaylightFileBytes, "64 MiB");
        if (!file.error.empty())
            return fail("the file cannot be read: " + file.error, "a file of one number per line");
        double sum = 0.0;
        std::size_t count = 0;
        int line = 0;
        for (std::string_view rest = file.bytes; !rest.empty();) {
            // Without a final line break find gives npos, which min turns into the length left.
            // From "1.5\n2" the first pass takes 3 characters and drops 4; the second takes 1 and
            // drops 1, ending the loop.
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            std::string_view value = trimmedField(rest.substr(0, end));
            // A CRLF file leaves a \r before the break; blanks may stand before it, hence the
            // second trim.
            if (value.ends_with('\r'))
                value = trimmedField(value.substr(0, value.size() - 1));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            // Blank lines are counted too, so the number in a message matches the file.
            ++line;
            if (value.empty())
                continue;
            const std::optional<double> number = fieldNumber(value, false);
            if (!number)
                return fail("line " + std::to_string(line) + " " + quotedText(value) + " is not a number",
                            "a file of one number per line");
            sum += *number;
            ++count;
        }
        // Guards the division below against a count of zero.
        if (count == 0)
            return fail("the file holds no value", "a file of one number per line");
        return sum / static_cast<double>(count);
    }

    ImportedDataset dataset(const TextTable& table, const StudyColumns& columns, const std::vector<std::size_t>& order)
    {
        StudySummary summary{m_study.string(), table, columns, m_rows, m_runs, daylightColumn(columns, order)};
        ImportedDataset d;
        // Header and cells match by position only: option, name, copied columns, daylight,
        // orientation, figures. A change of order here needs the same in datasetRow.
        d.header = {"option", "name"};
        for (std::size_t position : columns.copied)
            d.header.push_back(table.header[position]);
        if (columns.daylight)
            d.header.push_back(summary.daylightColumn());
        d.header.emplace_back("orientation");
        const std::vector<RunFigure> figures = summary.figuresTaken();
        for (RunFigure figure : figures)
            d.header.emplace_back(RunFigureColumns[static_cast<std::size_t>(figure)]);
        for (std::size_t i : order)
            d.rows.push_back(datasetRow(i, figures));
        // Exact, since gridOrder has proved eight rows for each option: 24 rows make 3 options.
        d.optionCount = static_cast<int>(order.size() / OrientationCount);
        d.sourceLines = summary.sourceLines();
        d.criteria = summary.criteria();
        return d;
    }

    // A dataset's daylight factor is one per option: where the daylight
    // files of an option's orientations differ, their means are a criterion
    // of the dataset's own instead.
    std::string daylightColumn(const StudyColumns& columns, const std::vector<std::size_t>& order) const
    {
        if (!columns.daylight)
            return {};
        for (std::size_t i = 0; i < order.size(); ++i) {
            // The order holds each option's rows in a block of eight, and i - i % 8 is the block's
            // first: for i = 11 it is 8. The means are compared exactly, so the slightest
            // difference makes the column a criterion.
            if (m_daylight[order[i]] != m_daylight[order[i - i % OrientationCount]])
                return "daylight_grid (%, higher)";
        }
        return "daylight_factor";
    }

    std::vector<std::string> datasetRow(std::size_t i, const std::vector<RunFigure>& figures) const
    {
        const StudyRow& row = m_rows[i];
        std::vector<std::string> cells = {std::to_string(row.grid.option), row.name};
        cells.insert(cells.end(), row.copied.begin(), row.copied.end());
        if (row.daylight)
            cells.push_back(shortestNumberText(m_daylight[i]));
        cells.emplace_back(orientationName(row.grid.orientation));
        // The figure is dereferenced unchecked, so figures may name only those that every run
        // gave.
        for (RunFigure figure : figures)
            cells.push_back(shortestNumberText(m_runs[i]->reading.figures[static_cast<std::size_t>(figure)]->value));
        return cells;
    }

    fs::path m_study;
    fs::path m_folder;
    StudyOptions m_options;
    // Added to only on the thread that calls run(); readRun, which may run on others, returns its
    // error instead.
    std::vector<FileProblem> m_problems;
    std::vector<StudyRow> m_rows;
    // Each run once, in the order of the first row that names it.
    std::vector<StudyRun> m_distinct;
    // One entry per row, so rows that name the same run share a pointer.
    std::vector<const StudyRun*> m_runs;
    // By row as well, and empty when the rows have no daylight field.
    std::vector<double> m_daylight;
};

}  // namespace

ImportResult importEnergyPlusStudy(const std::filesystem::path& study, const StudyOptions& options)
{
    return StudyImporter(study, options).run();
}

}  // namespace vitrana::import
