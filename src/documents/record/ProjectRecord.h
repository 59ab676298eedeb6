#pragma once

#include "documents/record/DecisionRecord.h"

#include <QString>

namespace vitrana::documents {

// What a built-in project's record names as its dataset.
QString builtInDatasetName();

// Reads a project file and the dataset it names (a dataset whose SHA-256
// differs from the one the project saved is used, and the record says
// so), and writes the project's
// decision record to the PDF path, dated as the documents are
// (SOURCE_DATE_EPOCH, else today). Returns an empty text when it was
// written, else one line that says what went wrong: the project file's
// own "FILE: line L, column C: …", the dataset's first problem, or why the
// record could not be written (whatever the path held before is then left
// as it was). The chance, when given, says what the decision's rivals
// would need (see DecisionRecordInputs).
QString writeProjectFileRecord(const QString& projectPath, const QString& pdfPath,
                               BuildingChanceSolver chance = nullptr);

}  // namespace vitrana::documents
