/*
 * Turns a project into the arguments of a command line and writes them as shell text.
 * projectFilterArguments translates the project's choices into flags, projectCommandArguments puts
 * the dataset path and the command before them and the extra arguments after, and cliCommandLine
 * joins everything behind the program's name. Quoting happens only in that last step, so the
 * argument lists hold raw text and must not be quoted beforehand.
 */
#include "ProjectCommandLine.h"

#include "LeadingNumber.h"
#include "NumberText.h"
#include "OrientationLookup.h"
#include "ProjectFile.h"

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
    // The sign is kept, so negative infinity becomes the lowest finite number.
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
    // For an entry of blanks only, the search returns npos, and npos + 1 wraps to 0, which gives
    // an empty name.
    return entry.substr(0, entry.find_last_not_of(' ') + 1);
}

bool plainWord(std::string_view text)
{
    // An empty argument has to be written as '' or the shell would drop it.
    if (text.empty())
        return false;
    for (char c : text) {
        // The ranges are spelled out, so the answer does not depend on the locale, and text with a
        // non-ASCII letter gets quoted.
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                          || std::string_view("-_./,:=+@%").find(c) != std::string_view::npos;
        if (!safe)
            return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> projectFilterArguments(const Project& project, const FacadeDataset& dataset)
{
    std::vector<std::string> args;
    if (orientationCode(project.orientation))
        args.insert(args.end(), {"--orientation", project.orientation});
    // Thresholds and ThresholdCriteria are matched by position: if their orders differed, a text
    // would go out under another criterion's flag.
    for (std::size_t i = 0; i < project.thresholds.size(); ++i) {
        if (project.thresholds[i].ticked)
            args.insert(args.end(), {"--" + std::string(ThresholdCriteria[i].criterion().key),
                                     thresholdArgument(project.thresholds[i].text)});
    }
    // A name that starts like a flag is given after "=", where it cannot be
    // taken for one.
    if (project.glazingTypeTicked) {
        const std::string name = glazingArgument(dataset, project);
        if (name.starts_with('-'))
            args.push_back("--glazing-type=" + name);
        else
            args.insert(args.end(), {"--glazing-type", name});
    }
    if (project.shadingTicked)
        args.emplace_back("--without-shading");
    return args;
}

std::vector<std::string> projectCommandArguments(std::string_view command, const Project& project,
                                                 const FacadeDataset& dataset, const std::string& datasetPath,
                                                 const std::vector<std::string>& extra)
{
    std::vector<std::string> args;
    if (!datasetPath.empty())
        args.insert(args.end(), {"--dataset", datasetPath});
    args.emplace_back(command);
    // The loop keeps the returned list alive until it ends, so its strings can be moved out
    // instead of copied.
    for (std::string& arg : projectFilterArguments(project, dataset))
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
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so each quote in the text closes them, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'.
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace vitrana
