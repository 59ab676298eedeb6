#pragma once

#include "documents/guide/GuidePictures.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vitrana {
class FacadeDataset;
}

namespace vitrana::documents {

// A document that could not be written, and why.
struct DocumentFailure {
    QString name;
    QString cause;
};

// Writes all the Data folder's documents into the folder, creating it, in
// the program's compiled-in fonts; the user guide's pictures are taken when
// it is written. Each document replaces its previous file only once it is
// complete; a failed one leaves the previous file as it was and the others
// are still written. Returns the documents that failed.
QList<DocumentFailure> writeAllDocuments(const QString& folder, const GuidePictureSource& takePictures);

// The documents made from a dataset's figures: a summary report per option,
// the matrix and the technical document, by file name.
QStringList datasetDocumentNames(const FacadeDataset& dataset);

// Writes one of them into the folder (which must exist) as the Data
// folder's are written; the cause when it failed, an empty text when it was
// written.
QString writeDatasetDocument(const FacadeDataset& dataset, const QString& folder, const QString& name);

// Writes all of them into the folder, creating it; returns those that failed.
QList<DocumentFailure> writeDatasetDocuments(const FacadeDataset& dataset, const QString& folder);

}  // namespace vitrana::documents
