#pragma once

#include "core/import/ImportedDataset.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace vitrana::import {

struct StudyOptions {
    // How long one run's file may take to read before it is refused.
    std::chrono::milliseconds timeLimitPerRun{10000};
    // Asked before each run's file is read, from the threads that read
    // them: true stops the import, which then gives no dataset (the user
    // cancelled it).
    std::function<bool()> stopped;
};

// Reads an EnergyPlus study: a CSV with one row per option and orientation
// naming the run's eplusout.sql (relative to the study), and makes the
// dataset of the figures the runs give, with the study's own columns
// copied. A study with any problem gives no dataset; a problem of a run is
// told at its row's results field.
ImportResult importEnergyPlusStudy(const std::filesystem::path& study, const StudyOptions& options = {});

}  // namespace vitrana::import
