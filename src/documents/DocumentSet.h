#pragma once

#include "GuidePictures.h"

#include <QList>
#include <QString>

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

}  // namespace vitrana::documents
