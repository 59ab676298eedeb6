#pragma once

#include "cli/Arguments.h"
#include "core/dataset/DatasetFile.h"
#include "core/project/Project.h"

#include <optional>
#include <ostream>
#include <string>

namespace vitrana::cli {

// The dataset file a project names, unless --dataset names one; none for
// the built-in dataset.
std::optional<std::string> projectDatasetFile(const Invocation& inv, const Project& project);

// Reads the dataset file the project names; when its SHA-256 is not the one
// the project was saved with, says so in one line on `err`, naming the file
// and both, and goes on with the file as it is.
DatasetFileResult readProjectDataset(const Project& project, const std::string& path, std::ostream& err);

// Fills in what the flags leave out from the project's question, read as
// the main window reads it: its orientation, and each ticked criterion the
// flags do not set (thresholds by the leading-number rule, the glazing type
// by name among the dataset's); for rank and what-if, its weights unless
// --weights is given, those of the criteria the dataset has; for building,
// the building the flags do not give. Returns the complaint when the
// project's orientation names none, or it has no weights or building to give.
std::optional<std::string> applyProject(Invocation& inv, const Project& project, const FacadeDataset& dataset);

}  // namespace vitrana::cli
