#pragma once

#include <QString>
#include <QStringList>

namespace vitrana::documents {

// Writes all the Data folder's documents into the folder, creating it;
// returns the names of the documents that could not be written.
QStringList writeAllDocuments(const QString& folder);

}  // namespace vitrana::documents
