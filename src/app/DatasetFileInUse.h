#pragma once

#include "core/dataset/FacadeDataset.h"
#include "gui/main/DocumentLauncher.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <variant>

namespace vitrana {

// A dataset file the program uses in place of the built-in dataset: its
// figures as read, where it was read from, and the folder its documents are
// made in (one per file content and program version, under the user's
// cache folder, so that they are made once while the file is unchanged).
struct DatasetFileInUse {
    FacadeDataset dataset;
    QString path;
    QString documentFolder;
    // The SHA-256 of the file's bytes, in lower-case hexadecimal.
    QString sha256;

    // The file's name with its extension, as the windows show it.
    QString fileName() const;
};

// Reads and checks the dataset file at `path`: the dataset, or its problems
// as "FILE:LINE:COLUMN: what is wrong (what was expected)" lines (at most
// twenty, then how many more).
std::variant<DatasetFileInUse, QStringList> readDatasetFileInUse(const QString& path);

// Reads the file as readDatasetFileInUse does, on a worker thread while
// the windows wait (readInBackground): nothing when the user cancelled it.
std::optional<std::variant<DatasetFileInUse, QStringList>> readDatasetFileInBackground(QWidget* parent,
                                                                                       const QString& path);

// Makes the file's summary reports, matrix and technical document on first
// use, with the documents' own generator, into its document folder.
DocumentMaker documentMaker(std::shared_ptr<const DatasetFileInUse> file);

}  // namespace vitrana
