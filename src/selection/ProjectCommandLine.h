#pragma once

#include "Project.h"

#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

// The flags that give `vitrana-cli options`, `explain` and `pareto` the
// project's question as the window asks it: the orientation, each ticked
// threshold as the number the window reads from its text (the command line
// refuses what the window reads leniently; a text the window reads as
// infinity is given as the largest finite number, which passes and fails
// the same options), the glazing type by its name in the dataset (the
// project's name when the dataset lists no such type) and
// --without-shading. An orientation the window does not know is left out.
std::vector<std::string> projectFilterArguments(const Project& project, const FacadeDataset& dataset);

// A whole vitrana-cli command line for the project: the program, --dataset
// PATH when a path is given, the command, the project's flags and any
// further arguments, each quoted for a POSIX shell where it needs it.
std::string projectCommandLine(std::string_view command, const Project& project, const FacadeDataset& dataset,
                               const std::string& datasetPath, const std::vector<std::string>& extra = {});

// The arguments of that command line after the program's name, unquoted.
std::vector<std::string> projectCommandArguments(std::string_view command, const Project& project,
                                                 const FacadeDataset& dataset, const std::string& datasetPath,
                                                 const std::vector<std::string>& extra = {});

// "vitrana-cli" and the arguments, each quoted for a POSIX shell where it
// needs it.
std::string cliCommandLine(const std::vector<std::string>& args);

// The text as one word for a POSIX shell: as it is when it holds only
// characters no shell treats specially, else in single quotes (a quote
// inside written '\'').
std::string shellQuoted(std::string_view text);

}  // namespace vitrana
