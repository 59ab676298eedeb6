#pragma once

#include "core/dataset/FacadeDataset.h"
#include "core/dataset/FileProblem.h"
#include "core/dataset/RegularFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

// Limits of a dataset file, past which it is refused.
inline constexpr std::size_t MaxDatasetFileBytes = 64u * 1024u * 1024u;
inline constexpr std::size_t MaxDatasetRows = 80000;
inline constexpr std::size_t MaxOwnFigures = 32;

// Either the dataset a file holds or why it holds none: one line per
// problem, "FILE:LINE:COLUMN: what is wrong (what was expected)".
struct DatasetFileResult {
    std::optional<FacadeDataset> dataset;
    std::vector<std::string> errors;
};

// Reads the records "vitrana-cli dataset" writes, as CSV or as JSON (text
// starting with "{"), checked whole: a file with any problem gives none.
// fileName names the file in the problems. `readable`, where more bytes than
// the text's may be read from text.data() (a FileReading's
// bytes.capacity()), spares a JSON text a copy.
DatasetFileResult readDatasetText(const std::string& fileName, std::string_view text, std::size_t readable = 0);

// The first place the text is not UTF-8, or holds a NUL byte: its line,
// and its byte in the line as the column.
std::optional<FileProblem> encodingProblem(std::string_view text);
// The same for a file on disk: what is not a regular file, and a file over
// MaxDatasetFileBytes, are refused unread.
DatasetFileResult readDatasetFile(const std::string& path);
// The bytes of a dataset file, or why it cannot be read, for a caller that
// needs the bytes too (to hash them); the problem line readDatasetFile gives
// for that cause.
FileReading readDatasetBytes(const std::string& path);
std::string unreadableDatasetLine(const std::string& path, const std::string& cause);

// The column a figure of the dataset's own is read from and written to:
// "embodied_carbon (kgCO2e/m², lower)", with its adding-up only where the
// unit does not imply it: "glare (%, lower, peak)".
std::string ownFigureHeader(const OwnFigure& figure);

// Whether the dataset's glazing types are the compiled-in four, in their
// order, so that codes 1 to 4 name them.
bool hasBuiltInGlazingTypes(const FacadeDataset& dataset);

}  // namespace vitrana
