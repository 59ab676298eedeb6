#pragma once

#include <QString>

class QWidget;

namespace vitrana {

inline const QString MatrixDocument = QStringLiteral("matrix.pdf");
inline const QString TechnicalDocument = QStringLiteral("technical document.pdf");
inline const QString UserGuideDocument = QStringLiteral("help.pdf");

// The full path of a document in the Data folder under the current working
// directory, as it stands at the moment of the call.
QString documentPath(const QString& fileName);

// Hands a document of the Data folder to the desktop's viewer for its type
// and returns at once. A missing file, or no application to open it, is
// reported in the warning box.
void openDocument(QWidget* parent, const QString& fileName);

}  // namespace vitrana
