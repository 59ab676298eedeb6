#include "Cli.h"

#include "Arguments.h"
#include "Catalogue.h"
#include "CriterionRanges.h"
#include "DecisionOutput.h"
#include "DescriptorBuffer.h"
#include "NumberText.h"
#include "ParetoFront.h"
#include "Records.h"

namespace vitrana::cli {
namespace {

const std::vector<std::string_view> OptionKeys = {
    "option",     "entry",        "name",         "glazing_type", "shading",        "daylight_factor", "cost",
    "cost_index", "peak_heating", "peak_cooling", "peak_solar",   "annual_heating", "annual_cooling"};

const std::vector<std::string_view> DatasetKeys = {
    "option",      "name",         "glazing_type", "shading",    "daylight_factor", "cost",          "cost_index",
    "orientation", "peak_heating", "peak_cooling", "peak_solar", "annual_heating",  "annual_cooling"};

Record optionFields(const FacadeDataset& d, int option)
{
    return {numberField("option", option),
            textField("name", catalogueEntry(option).name),
            numberField("glazing_type", d.GlzTypes(option)),
            numberField("shading", d.GlzShding(option)),
            numberField("daylight_factor", d.DaylightFactors(option)),
            numberField("cost", d.FacCost(option)),
            numberField("cost_index", d.CostIndex(option))};
}

Record orientationFields(const FacadeDataset& d, int option, int o)
{
    return {numberField("peak_heating", d.PeakHeating(option, o)),
            numberField("peak_cooling", d.PeakCooling(option, o)), numberField("peak_solar", d.PeakSolar(option, o)),
            numberField("annual_heating", d.AnnualHeating(option, o)),
            numberField("annual_cooling", d.AnnualCooling(option, o))};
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
    case Format::Csv: writeCsv(out, OptionKeys, records); break;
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
            out << ", " << jsonString(CriterionKeys[i]) << ": {\"min\": " << shortestNumberText(ranges[i].min)
                << ", \"max\": " << shortestNumberText(ranges[i].max) << '}';
        }
        out << "}\n";
        return;
    }
    const CriterionRangeTexts texts = criterionRangeTexts(ranges, ".");
    for (std::size_t i = 0; i < texts.size(); ++i)
        out << CriterionKeys[i] << '\t' << texts[i].min << '\t' << texts[i].max << '\n';
}

void writeDataset(std::ostream& out, const FacadeDataset& d, Format format)
{
    std::vector<Record> records;
    for (int option = 1; option <= OptionCount; ++option) {
        for (int orientation = 1; orientation <= OrientationCount; ++orientation)
            records.push_back(datasetRecord(d, option, orientation));
    }
    if (format == Format::Csv) {
        writeCsv(out, DatasetKeys, records);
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
    case Command::Help: out << usageText(); break;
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
