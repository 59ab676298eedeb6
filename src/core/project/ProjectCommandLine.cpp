/*
 * Builds vitrana-cli command lines from a project. The arguments are first gathered unquoted:
 * criteriaArguments gives the ticked criteria, projectFilterArguments puts the orientation before
 * them, and projectCommandArguments adds the dataset and the command in front and the extra
 * arguments behind. Quoting comes last, in cliCommandLine, so callers can also take the bare
 * arguments and must not quote them beforehand. The results of weightsArgument and
 * buildingArguments are not added here; a caller can pass them on as extra arguments.
 */
#include "core/project/ProjectCommandLine.h"

#include "core/project/ProjectFile.h"
#include "core/selection/LeadingNumber.h"
#include "core/selection/NumberText.h"
#include "core/selection/OrientationLookup.h"

#include <cmath>
#include <limits>

namespace vitrana {
namespace {

constexpr std::string_view Program = "vitrana-cli";

// The number the window reads from a threshold text, as a value the
// command line takes: infinity is out of its range, and the largest finite
// number keeps every finite figure on the same side.
std::string thresholdArgument(std::string_view text)
{
    const double read = readLeadingNumber(text);
    // copysign keeps the direction: minus infinity becomes the lowest finite double, not the
    // highest.
    if (std::isinf(read))
        return shortestNumberText(std::copysign(std::numeric_limits<double>::max(), read));
    return shortestNumberText(read);
}

// The glazing type as the command line takes it: the dataset's entry
// without its trailing blanks.
std::string glazingArgument(const FacadeDataset& dataset, const Project& project)
{
    const int index = projectInputs(project, dataset.glazingTypes()).glazingIndex;
    if (index < 0)
        return project.glazingType;
    const std::string& entry = dataset.glazingTypes()[static_cast<std::size_t>(index)];
    // "Clear  " has its last non-blank at 4, so 5 characters are kept. For an entry of blanks
    // alone, npos + 1 wraps to 0 and the result is empty.
    return entry.substr(0, entry.find_last_not_of(' ') + 1);
}

// Lists the characters allowed rather than those to quote, so an unforeseen one, such as a byte of
// a UTF-8 letter, gets quotes. An empty text is not plain: unquoted, it would vanish from the
// command line.
bool plainWord(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                          || std::string_view("-_./,:=+@%").find(c) != std::string_view::npos;
        if (!safe)
            return false;
    }
    return true;
}

// A flag and its value; a value that starts like a flag is given after
// "=", where it cannot be taken for one.
void addFlag(std::vector<std::string>& args, const std::string& flag, const std::string& value)
{
    // An elevation named "-A" gives the single argument "--elevation=-A:…", where "A" gives two,
    // "--elevation" and "A:…".
    if (value.starts_with('-'))
        args.push_back(flag + "=" + value);
    else
        args.insert(args.end(), {flag, value});
}

// The project's criteria: each ticked threshold, the glazing type and
// --without-shading.
std::vector<std::string> criteriaArguments(const Project& project, const FacadeDataset& dataset)
{
    std::vector<std::string> args;
    // The two arrays run in step: thresholds[i] is the box of ThresholdCriteria[i], whose key
    // names the flag.
    for (std::size_t i = 0; i < project.thresholds.size(); ++i) {
        if (project.thresholds[i].ticked)
            args.insert(args.end(), {"--" + std::string(ThresholdCriteria[i].criterion().key),
                                     thresholdArgument(project.thresholds[i].text)});
    }
    if (project.glazingTypeTicked)
        addFlag(args, "--glazing-type", glazingArgument(dataset, project));
    if (project.shadingTicked)
        args.emplace_back("--without-shading");
    return args;
}

}  // namespace

std::vector<std::string> projectFilterArguments(const Project& project, const FacadeDataset& dataset)
{
    std::vector<std::string> args;
    // Only the orientation is checked here; an unknown one drops its flag and the criteria still
    // follow.
    if (orientationCode(project.orientation))
        args.insert(args.end(), {"--orientation", project.orientation});
    for (std::string& arg : criteriaArguments(project, dataset))
        args.push_back(std::move(arg));
    return args;
}

std::string weightsArgument(const CriterionWeights& weights, const FacadeDataset& dataset)
{
    std::string text;
    for (const CriterionWeight& w : weights)
        text += (text.empty() ? "" : ",") + std::string(criterionIn(dataset, w.id).key) + "="
                + shortestNumberText(w.weight);
    return text;
}

std::vector<std::string> buildingArguments(const BuildingInputs& building)
{
    std::vector<std::string> args;
    for (const Elevation& e : building.elevations)
        addFlag(args, "--elevation",
                e.name + ":" + std::string(orientationName(e.orientation)) + ":" + shortestNumberText(e.facadeArea)
                    + ":" + shortestNumberText(e.floorArea));
    // A criterion of the dataset's own, kept by name in byOwn, goes before the built-in one in
    // `by`.
    args.insert(args.end(),
                {"--by", building.byOwn.empty() ? std::string(criterion(building.by).key) : building.byOwn});
    // The four figures are told apart by place alone: heat price 0.1, heat efficiency 0.9, cool
    // price 0.3 and cooling COP 4 give "0.1:0.9:0.3:4".
    if (const std::optional<EnergyPrices>& energy = building.energy)
        args.insert(
            args.end(),
            {"--energy", shortestNumberText(energy->heatPrice) + ":" + shortestNumberText(energy->heatEfficiency) + ":"
                             + shortestNumberText(energy->coolPrice) + ":" + shortestNumberText(energy->coolCop)});
    return args;
}

std::vector<std::string> projectCommandArguments(std::string_view command, const Project& project,
                                                 const FacadeDataset& dataset, const std::string& datasetPath,
                                                 const std::vector<std::string>& extra)
{
    std::vector<std::string> args;
    // --dataset stands before the command, while the project's flags come after it.
    if (!datasetPath.empty())
        args.insert(args.end(), {"--dataset", datasetPath});
    args.emplace_back(command);
    const bool building = command == "building";
    // The loop keeps the chosen temporary vector alive to its end, so its strings can be moved
    // out.
    for (std::string& arg : building ? criteriaArguments(project, dataset) : projectFilterArguments(project, dataset))
        args.push_back(std::move(arg));
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

std::string projectCommandLine(std::string_view command, const Project& project, const FacadeDataset& dataset,
                               const std::string& datasetPath, const std::vector<std::string>& extra)
{
    return cliCommandLine(projectCommandArguments(command, project, dataset, datasetPath, extra));
}

std::string cliCommandLine(const std::vector<std::string>& args)
{
    std::string line(Program);
    for (const std::string& arg : args)
        line += ' ' + shellQuoted(arg);
    return line;
}

std::string shellQuoted(std::string_view text)
{
    if (plainWord(text))
        return std::string(text);
    // Nothing can be escaped inside single quotes, so a quote in the text closes them, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace vitrana
