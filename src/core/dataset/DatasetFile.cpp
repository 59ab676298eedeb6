/*
 * Takes a dataset from bytes to a FacadeDataset in one pass, or to a list of problem lines.
 * readDataset checks size and encoding, then lets the CSV or JSON splitter hand the header and
 * each row to DatasetRows, which passes them to the header reader and the DatasetChecker. Problems
 * with rows are collected apart from problems with the text and its metadata, and the two lists
 * are joined at the end. A problem in either means no dataset.
 */
#include "core/dataset/DatasetFile.h"

#include "core/dataset/CsvTable.h"
#include "core/dataset/DatasetColumns.h"
#include "core/dataset/DatasetMetadata.h"
#include "core/dataset/DatasetValidation.h"
#include "core/dataset/JsonTable.h"
#include "core/dataset/LifeFigureColumns.h"
#include "core/dataset/SpreadsheetNumber.h"
#include "core/dataset/Utf8Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>

namespace vitrana {
namespace {

// A file whose first line names none of the columns is no dataset at all;
// nothing of it is quoted, since it may be anyone's file.
std::optional<FileProblem> foreignFileProblem(const TextTable& table)
{
    // One exact match is enough, so a real dataset with several misspelt columns still gets its
    // detailed problems from readDatasetColumns.
    const bool namesAColumn = std::any_of(table.header.begin(), table.header.end(), [](const std::string& name) {
        return std::find(DatasetColumnNames.begin(), DatasetColumnNames.end(), name) != DatasetColumnNames.end();
    });
    if (namesAColumn)
        return std::nullopt;
    return FileProblem{table.headerLine, 1,
                       "the file is not a dataset: its first record names none of the dataset's columns",
                       "a CSV or JSON file as vitrana-cli dataset writes it"};
}

bool looksLikeJson(std::string_view text)
{
    // Blank or empty text has no first character to find and is therefore treated as CSV.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

// Checks the header when it comes, then each row as it is split.
class DatasetRows final : public RowTaker {
public:
    DatasetRows(std::size_t textSize, std::vector<FileProblem>& problems) : m_textSize(textSize), m_problems(problems)
    {
    }

    void header(const TextTable& table) override
    {
        // Must come before readDatasetColumns, whose problems quote the column names.
        if (std::optional<FileProblem> foreign = foreignFileProblem(table)) {
            m_problems.push_back(std::move(*foreign));
            m_foreign = true;
            return;
        }
        // If the header is refused, m_checker stays empty and the rows that follow are dropped,
        // since there are no positions to read them by. The checker keeps a reference to the
        // table, which must outlive it.
        if (std::optional<DatasetColumns> columns = readDatasetColumns(table.header, table.headerLine, m_problems))
            m_checker.emplace(table, std::move(*columns), m_textSize);
    }
    void row(const TextTable&, const TableRow& row) override
    {
        if (m_checker)
            m_checker->take(row);
    }

    // Nothing of a file that is no dataset is looked at further.
    bool foreign() const { return m_foreign; }
    std::optional<FacadeDataset> finish() { return m_checker ? m_checker->finish(m_problems) : std::nullopt; }

private:
    std::size_t m_textSize;
    std::vector<FileProblem>& m_problems;
    bool m_foreign = false;
    std::optional<DatasetChecker> m_checker;
};

// The text's encoding first, then its rows as they are split; the rows'
// problems count only when the text as a whole could be split.
std::optional<FacadeDataset> readDataset(std::string_view text, std::size_t readable,
                                         std::vector<FileProblem>& problems)
{
    if (text.size() > MaxDatasetFileBytes) {
        problems.push_back({1, 1, "the file is larger than 64 MiB", "at most 64 MiB"});
        return std::nullopt;
    }
    // Comes before splitting, so that the splitters and the problems quoting a field work on UTF-8
    // only.
    if (std::optional<FileProblem> encoding = encodingProblem(text)) {
        problems.push_back(std::move(*encoding));
        return std::nullopt;
    }
    TextTable table;
    // Kept apart so that JSON text that cannot be split returns with the splitter's problems
    // alone.
    std::vector<FileProblem> rowProblems;
    DatasetRows rows(text.size(), rowProblems);
    if (looksLikeJson(text)) {
        if (!splitJson(text, readable, table, rows, problems))
            return std::nullopt;
    } else {
        splitCsv(text, table, rows, problems);
    }
    if (table.header.empty()) {
        // The splitter may already have said why there is no header; calling the file empty as
        // well would mislead.
        if (problems.empty())
            problems.push_back({1, 1, "the file is empty", "a header row, then one row per option and orientation"});
        return std::nullopt;
    }
    std::optional<DatasetProvenance> provenance;
    // Metadata problems quote the item, so a foreign file's metadata is left unread. provenance
    // then stays empty, which is harmless because the foreign problem ends the function before it
    // is used.
    if (!rows.foreign())
        provenance = readProvenance(table.metadata, problems);
    // finish adds its problems to rowProblems, so it has to run before that list is moved out.
    std::optional<FacadeDataset> dataset = rows.finish();
    std::move(rowProblems.begin(), rowProblems.end(), std::back_inserter(problems));
    if (!problems.empty())
        return std::nullopt;
    // Reached only with no problems at all, and both dereferences depend on it: a missing dataset
    // or provenance must have left a problem behind.
    dataset->setProvenance(std::move(*provenance));
    return dataset;
}

}  // namespace

// The first place the text is not UTF-8, or holds a NUL byte: its line,
// and its byte in the line as the column.
std::optional<FileProblem> encodingProblem(std::string_view text)
{
    const std::optional<Utf8Fault> fault = utf8Fault(text);
    if (!fault)
        return std::nullopt;
    const std::string_view before = text.substr(0, fault->offset);
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = fault->offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    return FileProblem{1 + static_cast<int>(std::count(before.begin(), before.end(), '\n')),
                       static_cast<int>(column) + 1, "the file is not UTF-8 text: " + std::string(fault->what),
                       "a CSV or JSON text file in UTF-8"};
}

DatasetFileResult readDatasetText(const std::string& fileName, std::string_view text, std::size_t readable)
{
    std::vector<FileProblem> problems;
    // The default of 0 for readable is raised to the text's own length here.
    std::optional<FacadeDataset> dataset = readDataset(text, std::max(readable, text.size()), problems);
    if (!problems.empty())
        return {std::nullopt, problemLines(fileName, std::move(problems))};
    return {std::move(dataset), {}};
}

// The limit is passed as a number and as words; a change of MaxDatasetFileBytes must change the
// words here and in the other messages.
FileReading readDatasetBytes(const std::string& path) { return readRegularFile(path, MaxDatasetFileBytes, "64 MiB"); }

std::string unreadableDatasetLine(const std::string& path, const std::string& cause)
{
    return path + ":1:1: the file cannot be read: " + cause + " (a dataset file of at most 64 MiB)";
}

DatasetFileResult readDatasetFile(const std::string& path)
{
    const FileReading reading = readDatasetBytes(path);
    if (!reading.error.empty())
        return {std::nullopt, {unreadableDatasetLine(path, reading.error)}};
    // The text is a view of reading.bytes, so reading has to live until this call returns.
    return readDatasetText(path, reading.bytes, reading.bytes.capacity());
}

std::string ownFigureHeader(const OwnFigure& figure)
{
    // ownColumnOf reads this form back, so the " (" and ", " separators must match the ones it
    // looks for.
    std::string rule;
    if (figure.addingUp != addingUpOfUnit(figure.unit))
        rule = ", " + std::string(addingUpWord(figure.addingUp));
    return figure.field + " (" + figure.unit + ", " + (figure.higherIsBetter ? "higher" : "lower") + rule + ")";
}

bool hasBuiltInGlazingTypes(const FacadeDataset& dataset)
{
    // With both ends given, std::equal compares lengths too, so a dataset with only the first
    // three types does not pass.
    return std::equal(dataset.glazingTypes().begin(), dataset.glazingTypes().end(), GlazingTypeEntries.begin(),
                      GlazingTypeEntries.end());
}

}  // namespace vitrana
