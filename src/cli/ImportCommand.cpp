/*
 * Turns simulation results into a dataset, from the command line to the written text. The
 * arguments are parsed into a request or a complaint, the request goes to the importer of its
 * kind, and the whole dataset is made into text before anything is written. Bad arguments and bad
 * input end with ExitUsage, an output file that cannot be replaced with ExitFailure.
 */
#include "cli/ImportCommand.h"

#include "cli/Arguments.h"
#include "cli/Cli.h"

#include "core/dataset/RegularFile.h"
#include "core/import/EnergyPlusStudy.h"
#include "core/import/ParametricTable.h"

#include <optional>

namespace vitrana::cli {
namespace {

using namespace vitrana::import;

// What the import command line asks for.
struct ImportRequest {
    // False for a parametric table, the only kind for which the table options below are read.
    bool energyPlus = true;
    std::string input;
    // Without a value the dataset goes to the output stream.
    std::optional<std::string> output;
    TableOptions table;
};

// Holds either a request or a complaint: the error is empty when there is a request.
struct ParsedImport {
    std::optional<ImportRequest> request;
    std::string error;
};

// Empty items are kept: "a,,b" gives "a", "" and "b", and a text without a comma gives itself as
// the one item.
std::vector<std::string> commaSeparated(const std::string& text)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        items.push_back(text.substr(start, comma - start));
    items.push_back(text.substr(start));
    return items;
}

// A flag's value: after "=" in the same argument, or the next argument.
std::optional<std::string> flagValue(const std::vector<std::string>& args, std::size_t& i, const std::string& flag)
{
    // "--output=x" gives "x" and "--output=" an empty value, which parseImport refuses.
    if (args[i].size() > flag.size() && args[i][flag.size()] == '=')
        return args[i].substr(flag.size() + 1);
    if (i + 1 < args.size())
        return args[++i];
    return std::nullopt;
}

// Without a "=" the whole argument is the name, since substr then runs to the end.
std::string flagName(const std::string& arg) { return arg.substr(0, arg.find('=')); }

ParsedImport parseImport(const std::vector<std::string>& args)
{
    // The first argument is "import" itself, so the kind is the second; the size is tested before
    // it is read.
    if (args.size() < 2 || (args[1] != "energyplus" && args[1] != "table"))
        return {std::nullopt, "import needs a kind: import energyplus STUDY.csv, or import table FILE"};
    ImportRequest request;
    request.energyPlus = args[1] == "energyplus";
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string flag = flagName(args[i]);
        // These two are taken for tables only; with energyplus they fall through to the refusal
        // below.
        const bool tableFlag = flag == "--orientation-column" || flag == "--higher";
        if (flag == "--output" || (tableFlag && !request.energyPlus)) {
            const std::optional<std::string> value = flagValue(args, i, flag);
            if (!value || value->empty())
                return {std::nullopt, flag + " needs a value"};
            if (flag == "--output")
                request.output = *value;
            else if (flag == "--higher")
                request.table.higher = commaSeparated(*value);
            else
                request.table.orientationColumn = *value;
        } else if (args[i].starts_with("--") || !request.input.empty()) {
            // Reached by an unknown flag, a table's flag given to energyplus, or a second file
            // name. An argument with a single dash counts as a file name.
            return {std::nullopt, "import " + args[1] + " does not take " + cli::quoted(args[i])};
        } else {
            request.input = args[i];
        }
    }
    if (request.input.empty())
        return {std::nullopt, std::string("import ") + args[1] + " needs the file to read"};
    return {std::move(request), {}};
}

}  // namespace

int runImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedImport parsed = parseImport(args);
    if (!parsed.request) {
        err << "vitrana-cli: " << parsed.error << '\n';
        return ExitUsage;
    }
    const ImportRequest& r = *parsed.request;
    const ImportResult result = r.energyPlus ? importEnergyPlusStudy(r.input) : importParametricTable(r.input, r.table);
    if (!result.dataset) {
        for (const std::string& line : result.errors)
            err << line << '\n';
        return ExitUsage;
    }
    // The text is complete before the output is touched, so a failed import leaves an existing
    // file alone.
    const std::string text = datasetText(*result.dataset);
    if (!r.output) {
        out << text;
        return ExitSuccess;
    }
    // An empty string means the file was replaced; otherwise it says why not.
    if (const std::string failure = replaceRegularFile(*r.output, text); !failure.empty()) {
        err << "vitrana-cli: " << *r.output << " cannot be written: " << failure << '\n';
        return ExitFailure;
    }
    return ExitSuccess;
}

std::string importUsageText()
{
    return R"USAGE(
Making a dataset of simulation results:
  vitrana-cli import energyplus STUDY.csv [--output FILE]
                         a study: one row per option and orientation with
                         option, name, orientation and results (the run's
                         eplusout.sql, relative to the study), optionally
                         zones (names separated by ;) and daylight (a file
                         of one number per line), and any dataset column,
                         copied as it is
  vitrana-cli import table FILE [--orientation-column NAME] [--higher NAME,...]
                         [--output FILE]
                         a parametric study table of in: and out: columns:
                         an option per combination of the in: columns but
                         the orientation (degrees from north), every out:
                         column a criterion, lower being better but for the
                         daylight metrics and those --higher names
The dataset goes to standard output, or whole to --output FILE; it starts
with "# source:" lines telling where each figure came from. A problem is one
line FILE:LINE:COLUMN: what is wrong (what was expected), status 2, and
nothing is written.
)USAGE";
}

}  // namespace vitrana::cli
