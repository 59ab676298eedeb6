#pragma once

#include "core/import/ImportedDataset.h"
#include "core/import/RunFigures.h"
#include "core/import/StudyRows.h"

#include "core/dataset/TextTable.h"

#include <functional>
#include <string>
#include <vector>

namespace vitrana::import {

// A run as the study names it and what it gave.
struct StudyRun {
    std::string results;
    RunReading reading;
    bool outside = false;
    bool read = true;
};

// What a study's runs gave, as a whole: which figures the dataset takes
// and how its source lines and criteria tell where each came from.
class StudySummary {
public:
    // runs holds the run of each row, in the rows' order.
    StudySummary(std::string study, const TextTable& table, const StudyColumns& columns,
                 const std::vector<StudyRow>& rows, const std::vector<const StudyRun*>& runs,
                 std::string daylightColumn);

    // The column the daylight files' means are written to; empty without them.
    const std::string& daylightColumn() const { return m_daylightColumn; }

    // The figures every run gives that the study does not give itself.
    std::vector<RunFigure> figuresTaken() const;
    std::vector<std::string> sourceLines() const;
    std::vector<ImportedCriterion> criteria() const;

private:
    bool givenByStudy(RunFigure figure) const;
    std::vector<std::string> runsWhere(const std::function<bool(const StudyRun&)>& test) const;
    std::string figureLine(RunFigure figure) const;
    std::vector<std::string> copiedColumns() const;

    std::string m_study;
    const TextTable& m_table;
    const StudyColumns& m_columns;
    const std::vector<StudyRow>& m_rows;
    // Each run once, in the order of the first row that names it.
    std::vector<const StudyRun*> m_runs;
    std::string m_daylightColumn;
};

}  // namespace vitrana::import
