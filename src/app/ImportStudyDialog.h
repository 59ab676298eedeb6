#pragma once

#include "core/import/ImportedDataset.h"

#include <QDialog>

namespace vitrana {

// What an import found, before anything is written: the options and
// orientations, each criterion with its unit and the rule that gave it, the
// source lines and the file the dataset goes to. Import (OK) or Cancel.
class ImportStudyDialog : public QDialog {
    Q_OBJECT

public:
    ImportStudyDialog(const import::ImportedDataset& dataset, const QString& studyPath, const QString& targetPath,
                      QWidget* parent = nullptr);
};

}  // namespace vitrana
