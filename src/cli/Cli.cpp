/*
 * Runs one command from its arguments to its exit status. runCommand parses the arguments, reads
 * the project and the dataset, has invocationProblem resolve and check the Invocation against
 * them, and only then lets run hand it to the command's writer. The order matters, because the
 * writers rely on resolved values and report no usage errors. Messages go to err and answers to
 * out. runCli wraps this and flushes out at the end, so that an answer that could not be written
 * is not reported as a success.
 */
#include "cli/Cli.h"

#include "cli/Arguments.h"
#include "cli/BuildingArguments.h"
#include "cli/BuildingOutput.h"
#include "cli/BuildingRankArguments.h"
#include "cli/BuildingRankOutput.h"
#include "cli/CriterionKeys.h"
#include "cli/DecisionOutput.h"
#include "cli/DescriptorBuffer.h"
#include "cli/ImportCommand.h"
#include "cli/ProjectArguments.h"
#include "cli/RankArguments.h"
#include "cli/RankOutput.h"
#include "cli/Records.h"
#include "core/dataset/DatasetFile.h"
#include "core/dataset/DatasetMetadata.h"
#include "core/project/ProjectFile.h"
#include "core/selection/BuildingAssessment.h"
#include "core/selection/CriterionRanges.h"
#include "core/selection/NumberText.h"
#include "core/selection/ParetoFront.h"

#include <algorithm>
#include <cstdlib>

namespace vitrana::cli {
namespace {

// What a record of a dataset's option carries, worked out once a command:
// the stored criteria that do not vary with orientation, then those that do,
// and the glazing type as a code 1 to 4 when the dataset's types are the
// compiled-in ones, else by name.
struct RecordFields {
    // Must stay the first member, since the initialisers below read it and run in order of
    // declaration. It is a reference, so the dataset must outlive this object.
    const FacadeDataset& d;
    std::vector<Criterion> perOption = storedCriteria(d, false);
    std::vector<Criterion> perOrientation = storedCriteria(d, true);
    bool glazingByCode = hasBuiltInGlazingTypes(d);

    // Which fields appear depends on the dataset and not on the option, so records of one dataset
    // share their keys. The CSV header relies on this.
    Record optionFields(int option) const
    {
        Record record = {numberField("option", option), textField("name", d.optionName(option))};
        if (d.holds(BuiltInFigure::GlazingType))
            record.push_back(glazingByCode ? numberField("glazing_type", d.GlzTypes(option))
                                           : textField("glazing_type", d.glazingTypeName(option)));
        if (d.holds(BuiltInFigure::Shading))
            record.push_back(numberField("shading", d.GlzShding(option)));
        // These criteria do not vary with orientation, so orientation 1 stands for them all.
        for (const Criterion& c : perOption)
            record.push_back(numberField(c.field, c.valueOf(d, option, 1)));
        return record;
    }

    Record orientationFields(int option, int o) const
    {
        Record record;
        for (const Criterion& c : perOrientation)
            record.push_back(numberField(c.field, c.valueOf(d, option, o)));
        return record;
    }

    Record optionRecord(int option, int orientation) const
    {
        Record record = optionFields(option);
        // Placed second, between the option's number and its name. Moving it would change the
        // column order of the CSV output.
        record.insert(record.begin() + 1, textField("entry", resultEntry(option)));
        // Kept in a variable so that begin and end below belong to the same record; two separate
        // calls would give iterators of two different ones.
        const Record figures = orientationFields(option, orientation);
        record.insert(record.end(), figures.begin(), figures.end());
        return record;
    }
};

// How the dataset command writes a dataset so that reading it back gives
// the same: the header a figure of the dataset's own was read from, and a
// benchmark column when the benchmark is not the lowest-numbered option of
// a dataset read from a file.
struct DatasetLayout {
    std::vector<std::string> ownHeaders;
    // With a file of options 1, 2 and 3, a benchmark of 1 needs no column, while a benchmark of 3
    // does. The compiled-in dataset does not get one.
    bool benchmarkColumn = false;

    DatasetLayout(const FacadeDataset& d, bool fromFile)
        : benchmarkColumn(fromFile && d.benchmarkOption() != d.optionNumbers().front())
    {
        // Kept in the order of ownFigures, which datasetRecord relies on when it matches headers
        // to fields by position.
        for (const OwnFigure& figure : d.ownFigures())
            ownHeaders.push_back(ownFigureHeader(figure));
    }
};

Record datasetRecord(const RecordFields& fields, const DatasetLayout& layout, int option, int orientation)
{
    const FacadeDataset& d = fields.d;
    Record record = fields.optionFields(option);
    record.push_back(textField("orientation", orientationName(orientation)));
    Record perOrientation = fields.orientationFields(option, orientation);
    // Takes the dataset's own figures to be the last of the orientation fields, in the order of
    // ownHeaders. With 7 fields and 2 headers, firstOwn is 5 and fields 5 and 6 are renamed. There
    // must be at least as many fields as headers, or the subtraction wraps around.
    const std::size_t firstOwn = perOrientation.size() - layout.ownHeaders.size();
    for (std::size_t i = 0; i < layout.ownHeaders.size(); ++i)
        perOrientation[firstOwn + i].key = layout.ownHeaders[i];
    record.insert(record.end(), perOrientation.begin(), perOrientation.end());
    // Depends on the layout and not on the option, so the column is in every record or in none.
    if (layout.benchmarkColumn)
        record.push_back(textField("benchmark", option == d.benchmarkOption() ? "yes" : "no"));
    return record;
}

// A text on one line, its line breaks turned into blanks.
std::string oneLine(std::string text)
{
    // Replaces character by character, so a carriage return followed by a line feed becomes two
    // blanks. A break left in would end the comment line in the CSV and turn the rest into a row.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

// The CSV header of records: the keys of a record of the first option,
// which every record shares.
std::vector<std::string_view> keysOf(const Record& record)
{
    // The keys are views, so the record must live for as long as they are used. Where writeOptions
    // passes a temporary, it lasts until writeCsv has returned.
    std::vector<std::string_view> keys;
    for (const Field& field : record)
        keys.push_back(field.key);
    return keys;
}

// The passing options in ascending number, or best first when sorted.
std::vector<int> listedOptions(const FacadeDataset& d, const Invocation& inv, const FilterResult& result)
{
    // sortedBest takes the list and the chosen orientation, because a criterion may differ from
    // one orientation to another.
    std::vector<int> options = result.OptionPass.passingOptions();
    return inv.sortBy ? sortedBest(d, *inv.sortBy, inv.orientationCode, std::move(options)) : options;
}

void writeOptions(std::ostream& out, const FacadeDataset& d, const Invocation& inv, const FilterResult& result)
{
    const std::vector<int> listed = listedOptions(d, inv, result);
    // Built once outside the loop, so the dataset's criteria are not gathered anew for each
    // option.
    const RecordFields fields{d};
    std::vector<Record> records;
    for (int option : listed)
        records.push_back(fields.optionRecord(option, inv.orientationCode));
    switch (inv.format) {
    case Format::Text:
        for (int option : listed)
            out << resultEntry(option) << '\n';
        break;
    // The header comes from the dataset's first option and not from the records, so a filter that
    // nothing passes still writes a header line. Its values go unused, hence the plain orientation
    // 1.
    case Format::Csv: writeCsv(out, keysOf(fields.optionRecord(d.optionNumbers().front(), 1)), records); break;
    case Format::Json:
        out << "{\n  \"orientation\": " << jsonString(inv.orientation) << ",\n  \"options\": ";
        writeJsonArray(out, records);
        out << "\n}\n";
        break;
    }
}

void writeRanges(std::ostream& out, const FacadeDataset& d, const Invocation& inv)
{
    // The ranges are in the order of ThresholdCriteria, so one index serves both here and in the
    // text below.
    const CriterionRanges ranges = criterionRanges(d, inv.orientationCode);
    if (inv.format == Format::Json) {
        out << "{\"orientation\": " << jsonString(inv.orientation);
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            // Each entry brings its own leading comma, which works for the first one too because
            // the orientation is written before it.
            out << ", " << jsonString(ThresholdCriteria[i].criterion().field)
                << ": {\"min\": " << shortestNumberText(ranges[i].min)
                << ", \"max\": " << shortestNumberText(ranges[i].max) << '}';
        }
        out << "}\n";
        return;
    }
    // Formats other than JSON come here, so asking for CSV gives tab-separated lines as well.
    const CriterionRangeTexts texts = criterionRangeTexts(ranges, ".");
    for (std::size_t i = 0; i < texts.size(); ++i)
        out << ThresholdCriteria[i].criterion().field << '\t' << texts[i].min << '\t' << texts[i].max << '\n';
}

void writeDataset(std::ostream& out, const FacadeDataset& d, Format format, bool fromFile)
{
    const DatasetLayout layout(d, fromFile);
    const RecordFields fields{d};
    std::vector<Record> records;
    // One record for each pair of option and orientation, grouped by option: the first
    // OrientationCount records all belong to the first option.
    for (int option : d.optionNumbers()) {
        for (int orientation = 1; orientation <= OrientationCount; ++orientation)
            records.push_back(datasetRecord(fields, layout, option, orientation));
    }
    const auto provenance = provenanceItems(d.provenance());
    if (format == Format::Csv) {
        // The provenance goes above the header as comment lines, which keeps it out of the
        // columns.
        for (const auto& [key, value] : provenance)
            out << "# " << key << ": " << oneLine(value) << '\n';
        // Any record would do for the header, as they share their keys, but there must be one:
        // front() needs a dataset with at least one option.
        writeCsv(out, keysOf(records.front()), records);
        return;
    }
    out << "{\n";
    // Without provenance the metadata member is left out altogether, not written as an empty
    // object.
    if (!provenance.empty()) {
        Record metadata;
        // The one key renamed here gets an underscore in place of its blank, in line with the
        // other JSON field names.
        for (const auto& [key, value] : provenance)
            metadata.push_back(textField(key == "cost basis" ? "cost_basis" : key, value));
        out << "  \"metadata\": " << jsonObject(metadata) << ",\n";
    }
    out << "  \"records\": ";
    writeJsonArray(out, records);
    out << "\n}\n";
}

// Why the building cannot be added up with the dataset's figures, if so.
std::optional<std::string> buildingProblem(const FacadeDataset& dataset, const BuildingInputs& building)
{
    // The prefix tells the user which part of the input the message is about.
    if (std::optional<std::string> problem = buildingSumProblem(dataset, building))
        return "building: " + *problem;
    return std::nullopt;
}

// The dataset file named by the flag, else by VITRANA_DATASET.
std::optional<std::string> datasetPath(const Invocation& inv)
{
    if (inv.datasetPath)
        return inv.datasetPath;
    // A variable that is set but empty counts as not set, and the caller then falls back to the
    // compiled-in dataset.
    if (const char* path = std::getenv("VITRANA_DATASET"); path && *path)
        return std::string(path);
    return std::nullopt;
}

// Expects an Invocation that has passed invocationProblem. There is no default case, so a new
// command needs a line of its own here.
void run(std::ostream& out, const FacadeDataset& dataset, const Invocation& inv, bool fromFile)
{
    switch (inv.command) {
    // The usage text quotes the number of options, so help is answered only once a dataset has
    // been read.
    case Command::Help: out << usageText(dataset.optionCount()) << importUsageText(); break;
    case Command::Version: break;  // answered before any dataset is read
    case Command::Options: writeOptions(out, dataset, inv, runFilter(dataset, inv.orientation, inv.criteria)); break;
    case Command::Ranges: writeRanges(out, dataset, inv); break;
    case Command::Dataset: writeDataset(out, dataset, inv.format, fromFile); break;
    case Command::Explain: writeExplanation(out, dataset, inv); break;
    case Command::Pareto: writePareto(out, dataset, inv); break;
    case Command::Rank:
        if (inv.rankBuilding)
            writeBuildingRanking(out, dataset, inv);
        else
            writeRanking(out, dataset, inv);
        break;
    case Command::WhatIf: writeWhatIf(out, dataset, inv); break;
    case Command::Building: writeBuilding(out, dataset, inv); break;
    }
}

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // import has arguments of its own and is passed on before parseArguments could refuse them.
    if (!args.empty() && args.front() == "import")
        return runImport(args, out, err);
    const ParsedArguments parsed = parseArguments(args);
    if (!parsed.invocation) {
        err << "vitrana-cli: " << parsed.error << '\n';
        return ExitUsage;
    }
    // A copy that can be changed, since invocationProblem fills in keys, weights and briefs in
    // place.
    Invocation inv = *parsed.invocation;
    if (inv.command == Command::Version) {
        out << versionText();
        return ExitSuccess;
    }
    std::optional<Project> project;
    // Read ahead of the dataset, because the project may say which dataset file to use.
    if (inv.projectPath) {
        ProjectReading reading = readProjectFile(*inv.projectPath);
        if (!reading.project) {
            err << reading.error << '\n';
            return ExitUsage;
        }
        project = std::move(reading.project);
    }
    const std::optional<std::string> path = project ? projectDatasetFile(inv, *project) : datasetPath(inv);
    // Three sources: with no path, the compiled-in dataset; with a project and no dataset flag,
    // the project's dataset, whose reader is also given err; otherwise the file at the path. A
    // path given by flag is therefore read as a plain dataset file even when there is a project.
    DatasetFileResult file = !path                         ? DatasetFileResult{FacadeDataset::loaded(), {}}
                             : project && !inv.datasetPath ? readProjectDataset(*project, *path, err)
                                                           : readDatasetFile(*path);
    if (!file.dataset) {
        // The file's errors already stand as full lines and are printed without the program's name
        // in front.
        for (const std::string& line : file.errors)
            err << line << '\n';
        return ExitUsage;
    }
    if (const std::optional<std::string> error = invocationProblem(inv, *file.dataset, project ? &*project : nullptr)) {
        err << "vitrana-cli: " << *error << '\n';
        return ExitUsage;
    }
    // A path means the dataset came from a file, which decides whether the dataset command may
    // write a benchmark column.
    run(out, *file.dataset, inv, path.has_value());
    return ExitSuccess;
}

// Why writing to the stream failed, as far as its buffer knows.
std::error_code writeError(const std::ostream& out)
{
    // The cast gives null for any other kind of buffer, such as a string stream's, and for a
    // stream without one. The general input/output error is then the best answer there is.
    if (const auto* buffer = dynamic_cast<const DescriptorBuffer*>(out.rdbuf()); buffer && buffer->error())
        return buffer->error();
    return std::make_error_code(std::errc::io_error);
}

}  // namespace

std::optional<std::string> invocationProblem(Invocation& inv, const FacadeDataset& dataset, const Project* project)
{
    // The steps run in a fixed order and the first problem ends the chain, since later steps read
    // what earlier ones resolved. inv may be partly resolved when an error is returned, so it
    // should not be run after one.
    const std::vector<Criterion> criteria = criteriaInUse(dataset);
    std::optional<std::string> error = resolveCriterionKeys(inv, criteria);
    // Weights are resolved against a wider list than the other keys, because ranking a building
    // may also weigh its totals over the life.
    if (!error)
        error = resolveWeights(inv, weighableCriteria(inv, dataset));
    if (!error)
        error = resolveBuildingBy(inv, dataset);
    if (!error)
        error = absentCriterionProblem(inv, dataset);
    if (!error)
        error = resolveGlazingType(inv, dataset.glazingTypes());
    if (!error && project)
        error = applyProject(inv, *project, dataset);
    // Asked a second time because the first check saw only the flags, and the project has been
    // applied since.
    if (!error && project)
        error = absentCriterionProblem(inv, dataset);
    if (!error)
        error = checkOptionInDataset(inv, dataset);
    // Comes after the project, which may supply the building. A plain rank or any other command
    // has no building to add up.
    if (!error && (inv.command == Command::Building || inv.rankBuilding))
        error = buildingProblem(dataset, inv.building);
    // Last of all, as the briefs rest on the criteria, weights and building that the steps above
    // have settled.
    if (!error)
        error = resolveBuildingBriefs(inv, dataset);
    return error;
}

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const int status = runCommand(args, out, err);
    // Output is buffered, so a failed write may show only now. The stream also remembers earlier
    // failures, so this one test covers the whole answer, and a failure replaces whatever status
    // the command returned.
    if (out.flush())
        return status;
    // A reader that stopped reading (a closed pipe) wanted no more: the
    // answer ends there without a word, as other tools do.
    const std::error_code cause = writeError(out);
    // Only the message is held back for a closed pipe; the exit status still says that the answer
    // was not fully written.
    if (cause != std::errc::broken_pipe)
        err << "vitrana-cli: could not write the output: " << cause.message() << '\n';
    return ExitFailure;
}

}  // namespace vitrana::cli
