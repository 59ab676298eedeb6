#pragma once

#include "core/project/Project.h"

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

// The weights as --weights takes them: "cost=2,annual-total=1", every
// weight given, 0 included, in its order; a dataset's own criteria are
// named as in it.
std::string weightsArgument(const CriterionWeights& weights, const FacadeDataset& dataset);

// The flags that give `vitrana-cli building` the building: an --elevation
// NAME:ORIENTATION:FACADE_M2:FLOOR_M2 per elevation, --by and --energy
// when the building has prices.
std::vector<std::string> buildingArguments(const BuildingInputs& building);

// A whole vitrana-cli command line for the project: the program, --dataset
// PATH when a path is given, the command, the project's flags (without
// --orientation for building, whose elevations face their own ways) and any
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
