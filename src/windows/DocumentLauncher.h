#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vitrana {

inline const QString MatrixDocument = QStringLiteral("matrix.pdf");
inline const QString TechnicalDocument = QStringLiteral("technical document.pdf");
inline const QString UserGuideDocument = QStringLiteral("help.pdf");

// The full path of a document in the Data folder under the current working
// directory, as it stands at the moment of the call.
QString documentPath(const QString& fileName);

// Makes a document of the dataset in use when it is not there yet: its full
// path, or an empty one with the cause in `failure`.
using DocumentMaker = std::function<QString(const QString& fileName, QString& failure)>;

// The documents made from the figures (summary reports, matrix, technical
// document) come from `maker` from now on, the Data folder's when it is
// empty (the built-in dataset's). The user guide always comes from the Data
// folder.
void setDatasetDocuments(DocumentMaker maker);

// Hands a document to the desktop's viewer for its type and returns at
// once. A missing file, one that could not be made, or no application to
// open it, is reported in the warning box.
void openDocument(QWidget* parent, const QString& fileName);

}  // namespace vitrana
