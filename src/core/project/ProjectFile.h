#pragma once

#include "core/project/Project.h"

#include <optional>
#include <string>
#include <string_view>

namespace vitrana {

// The format tag and the version a project file is written with. A file
// of a higher minor version opens (its new fields are kept); one of a
// higher major version is refused.
inline constexpr std::string_view ProjectFormat = "vitrana-project";
inline constexpr int ProjectMajorVersion = 1;
inline constexpr std::string_view ProjectVersion = "1.1";
inline constexpr std::string_view ProjectExtension = ".vitrana";
// A larger project file is refused unread.
inline constexpr std::size_t MaxProjectFileBytes = 16u * 1024u * 1024u;

// Either the project a file holds or the one line that says what is wrong
// with it: "FILE: line L, column C: what is wrong".
struct ProjectReading {
    std::optional<Project> project;
    std::string error;
};

// Reads a project file's text (UTF-8 JSON). `fileName` opens the error.
ProjectReading readProjectText(std::string_view text, std::string_view fileName);
// Reads a project file; the error names the file by its path. What is not a
// regular file, and a file over MaxProjectFileBytes, are refused unread.
ProjectReading readProjectFile(const std::string& path);

// What saving the project writes: UTF-8 JSON, two blanks an indent, a
// line break at the end, the fields it was read with but does not know
// after its own. Saving what was read from it gives the same text.
std::string projectText(const Project& project);

// A brief as one line of JSON, in the shape the project file gives it.
std::string briefJsonText(const ElevationBrief& brief);

// The dataset file a project names, its path relative to the project
// file's folder unless absolute.
std::string projectDatasetPath(const std::string& projectPath, const std::string& datasetPath);

// The window's inputs a project holds; the glazing type selected by its
// position in `glazingTypes` (the dataset's), or none when the project's
// type is not among them.
FilterInputs projectInputs(const Project& project, const std::vector<std::string>& glazingTypes);
// Records the window's inputs in the project.
void setProjectInputs(Project& project, const FilterInputs& inputs, const std::vector<std::string>& glazingTypes);

// Whether a name matches a glazing type as a dataset lists it, blanks
// around either aside.
bool sameGlazingType(std::string_view name, std::string_view listed);

}  // namespace vitrana
