#pragma once

#include "core/project/Project.h"
#include "core/selection/CandidateChance.h"

#include <QDate>
#include <QString>

namespace vitrana {
class FacadeDataset;
}

namespace vitrana::documents {

// What a decision record is made of: the project, the dataset in use with
// its name and the SHA-256 of its file (empty for the built-in one), where
// the project file lies (its dataset path is relative to it), the date,
// and what tells the decision's rivals what they would need to come first:
// buildingCandidateChance, given by the program that writes the record, so that
// only a program that links the solver loads it (without it, the record
// leaves that out).
struct DecisionRecordInputs {
    const Project& project;
    const FacadeDataset& dataset;
    QString datasetName;
    QString datasetSha256;
    QString projectPath;
    QDate date;
    BuildingChanceSolver chance = nullptr;
};

// Near misses are the options that fail one threshold by at most this
// many per cent of it.
inline constexpr double RecordNearMissPercent = 10;

// Writes the project's decision record to the path, as the other documents
// are written: the project's decision when it has one (what was decided,
// its totals, its place in the building's ranking and its nearest rivals),
// then the question, the options that pass, the near misses, each
// criterion's impact, the cost and annual-total front, the shortlist side
// by side with its verdicts and notes, the passing options ranked by the
// project's weights (when one is above 0) and its building's totals (when it
// has one), and the vitrana-cli command lines that give the same. False, with the cause, when it failed; the file
// at the path is then left as it was.
bool writeDecisionRecord(const DecisionRecordInputs& inputs, const QString& pdfPath, QString& error);

}  // namespace vitrana::documents
