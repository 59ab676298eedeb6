#pragma once

#include "RunFileWriter.h"

#include <filesystem>
#include <string>

namespace vitrana::fixtures {

// A folder of its own below the system's temporary folder, removed with
// everything in it when it goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The run of option 1..3 at orientation 1..8 of the hand-worked study. Its
// figures scale with s = 10 × option + orientation (worked out in the .cpp):
// peak heating s, peak cooling 2 s, peak solar 6 s W/m², annual heating
// 0.07008 s and annual cooling 0.10512 s kWh/m².
RunDescription handWorkedRun(int option, int orientation);

// Writes a text file.
void writeText(const std::filesystem::path& path, const std::string& text);

// Writes the hand-worked study into the folder: runs/o<option>-<orientation>.sql
// and study.csv, its rows in option and orientation order with the columns
// option, name, glazing_type, shading, cost, daylight_factor, orientation
// and results. Returns the study's path.
std::filesystem::path writeHandWorkedStudy(const std::filesystem::path& folder);

// The study's text for runs that are all the same file, one per
// orientation of `options` options, with `extraHeader`/`extraCells` added
// to each row (each starting with ",").
std::string sameRunStudy(int options, const std::string& results, const std::string& extraHeader = "",
                         const std::string& extraCells = "");

}  // namespace vitrana::fixtures
