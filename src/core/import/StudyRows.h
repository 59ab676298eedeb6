#pragma once

#include "core/import/OrientationGrid.h"

#include "core/dataset/TextTable.h"

#include <optional>
#include <string>
#include <vector>

namespace vitrana::import {

// Where a study's columns stand (positions from 0): the four it needs, the
// two it may have, and those copied to the dataset as they are.
struct StudyColumns {
    std::size_t option = 0;
    std::size_t name = 0;
    std::size_t orientation = 0;
    std::size_t results = 0;
    std::optional<std::size_t> zones;
    std::optional<std::size_t> daylight;
    std::vector<std::size_t> copied;
};

// One row of a study, read and checked.
struct StudyRow {
    GridRow grid;
    std::string name;
    // The run's path as the study gives it, and the zones it names (none
    // for all zones).
    std::string results;
    std::vector<std::string> zones;
    std::optional<std::string> daylight;
    // The copied columns' texts, numbers with a decimal point.
    std::vector<std::string> copied;
};

// Finds the study's columns; problems name line 1.
std::optional<StudyColumns> readStudyColumns(const std::vector<std::string>& header,
                                             std::vector<FileProblem>& problems);

// Reads every row; a row with a problem is left out and the problem added.
std::vector<StudyRow> readStudyRows(const TextTable& table, const StudyColumns& columns,
                                    std::vector<FileProblem>& problems);

}  // namespace vitrana::import
