#include "Cli.h"

#include "Arguments.h"
#include "CriterionRanges.h"
#include "DecisionOutput.h"
#include "DescriptorBuffer.h"
#include "NumberText.h"
#include "ParetoFront.h"
#include "Records.h"

namespace vitrana::cli {
namespace {

// The figures a record holds: the stored criteria that do not vary with
// orientation, then those that do.
std::vector<Criterion> storedCriteria(const FacadeDataset& d, bool byOrientation)
{
    std::vector<Criterion> criteria = criteriaInUse(d);
    std::erase_if(criteria,
                  [byOrientation](const Criterion& c) { return !c.stored || c.byOrientation != byOrientation; });
    return criteria;
}

Record optionFields(const FacadeDataset& d, int option)
{
    Record record = {numberField("option", option), textField("name", d.optionName(option)),
                     numberField("glazing_type", d.GlzTypes(option)), numberField("shading", d.GlzShding(option))};
    for (const Criterion& c : storedCriteria(d, false))
        record.push_back(numberField(c.field, c.valueOf(d, option, 1)));
    return record;
}

Record orientationFields(const FacadeDataset& d, int option, int o)
{
    Record record;
    for (const Criterion& c : storedCriteria(d, true))
        record.push_back(numberField(c.field, c.valueOf(d, option, o)));
    return record;
}

Record optionRecord(const FacadeDataset& d, int option, int orientation)
{
    Record record = optionFields(d, option);
    record.insert(record.begin() + 1, textField("entry", resultEntry(option)));
    const Record perOrientation = orientationFields(d, option, orientation);
    record.insert(record.end(), perOrientation.begin(), perOrientation.end());
    return record;
}

Record datasetRecord(const FacadeDataset& d, int option, int orientation)
{
    Record record = optionFields(d, option);
    record.push_back(textField("orientation", orientationName(orientation)));
    const Record perOrientation = orientationFields(d, option, orientation);
    record.insert(record.end(), perOrientation.begin(), perOrientation.end());
    return record;
}

// The CSV header of records: the keys of a record of the first option,
// which every record shares.
std::vector<std::string_view> keysOf(const Record& record)
{
    std::vector<std::string_view> keys;
    for (const Field& field : record)
        keys.push_back(field.key);
    return keys;
}

// The passing options in ascending number, or best first when sorted.
std::vector<int> listedOptions(const FacadeDataset& d, const Invocation& inv, const FilterResult& result)
{
    std::vector<int> options = result.OptionPass.passingOptions();
    return inv.sortBy ? sortedBest(d, *inv.sortBy, inv.orientationCode, std::move(options)) : options;
}

void writeOptions(std::ostream& out, const FacadeDataset& d, const Invocation& inv, const FilterResult& result)
{
    const std::vector<int> listed = listedOptions(d, inv, result);
    std::vector<Record> records;
    for (int option : listed)
        records.push_back(optionRecord(d, option, inv.orientationCode));
    switch (inv.format) {
    case Format::Text:
        for (int option : listed)
            out << resultEntry(option) << '\n';
        break;
    case Format::Csv: writeCsv(out, keysOf(optionRecord(d, d.optionNumbers().front(), 1)), records); break;
    case Format::Json:
        out << "{\n  \"orientation\": " << jsonString(inv.orientation) << ",\n  \"options\": ";
        writeJsonArray(out, records);
        out << "\n}\n";
        break;
    }
}

void writeRanges(std::ostream& out, const FacadeDataset& d, const Invocation& inv)
{
    const CriterionRanges ranges = criterionRanges(d, inv.orientationCode);
    if (inv.format == Format::Json) {
        out << "{\"orientation\": " << jsonString(inv.orientation);
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            out << ", " << jsonString(ThresholdCriteria[i].criterion().field)
                << ": {\"min\": " << shortestNumberText(ranges[i].min)
                << ", \"max\": " << shortestNumberText(ranges[i].max) << '}';
        }
        out << "}\n";
        return;
    }
    const CriterionRangeTexts texts = criterionRangeTexts(ranges, ".");
    for (std::size_t i = 0; i < texts.size(); ++i)
        out << ThresholdCriteria[i].criterion().field << '\t' << texts[i].min << '\t' << texts[i].max << '\n';
}

void writeDataset(std::ostream& out, const FacadeDataset& d, Format format)
{
    std::vector<Record> records;
    for (int option : d.optionNumbers()) {
        for (int orientation = 1; orientation <= OrientationCount; ++orientation)
            records.push_back(datasetRecord(d, option, orientation));
    }
    if (format == Format::Csv) {
        writeCsv(out, keysOf(records.front()), records);
        return;
    }
    out << "{\n  \"records\": ";
    writeJsonArray(out, records);
    out << "\n}\n";
}

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedArguments parsed = parseArguments(args);
    if (!parsed.invocation) {
        err << "vitrana-cli: " << parsed.error << '\n';
        return ExitUsage;
    }
    const Invocation& inv = *parsed.invocation;
    const FacadeDataset dataset = FacadeDataset::loaded();
    switch (inv.command) {
    case Command::Help: out << usageText(dataset.optionCount()); break;
    case Command::Options: writeOptions(out, dataset, inv, runFilter(dataset, inv.orientation, inv.criteria)); break;
    case Command::Ranges: writeRanges(out, dataset, inv); break;
    case Command::Dataset: writeDataset(out, dataset, inv.format); break;
    case Command::Explain: writeExplanation(out, dataset, inv); break;
    case Command::Pareto: writePareto(out, dataset, inv); break;
    }
    return ExitSuccess;
}

// Why writing to the stream failed, as far as its buffer knows.
std::error_code writeError(const std::ostream& out)
{
    if (const auto* buffer = dynamic_cast<const DescriptorBuffer*>(out.rdbuf()); buffer && buffer->error())
        return buffer->error();
    return std::make_error_code(std::errc::io_error);
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const int status = runCommand(args, out, err);
    if (out.flush())
        return status;
    // A reader that stopped reading (a closed pipe) wanted no more: the
    // answer ends there without a word, as other tools do.
    const std::error_code cause = writeError(out);
    if (cause != std::errc::broken_pipe)
        err << "vitrana-cli: could not write the output: " << cause.message() << '\n';
    return ExitFailure;
}

}  // namespace vitrana::cli
