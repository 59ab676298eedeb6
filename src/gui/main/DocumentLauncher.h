#pragma once

#include <QString>

#include <functional>

class QUrl;
class QWidget;

namespace vitrana {

class ChartsModule;

inline const QString MatrixDocument = QStringLiteral("matrix.pdf");
inline const QString TechnicalDocument = QStringLiteral("technical document.pdf");
inline const QString UserGuideDocument = QStringLiteral("help.pdf");

// The full path of a document in the Data folder under the current working
// directory, as it stands at the moment of the call.
QString documentPath(const QString& fileName);

// Makes a document of the dataset in use when it is not there yet, any
// question or progress shown over `parent`: its full path, or an empty one
// with the cause in `failure` (none when the user cancelled the making).
using DocumentMaker = std::function<QString(QWidget* parent, const QString& fileName, QString& failure)>;

// The documents made from the figures (summary reports, matrix, technical
// document) come from `maker` from now on, the Data folder's when it is
// empty (the built-in dataset's). The user guide always comes from the Data
// folder.
void setDatasetDocuments(DocumentMaker maker);

// Hands a document to the desktop's viewer for its type and returns at
// once. When the desktop has none, the document opens in the program's own
// viewer, if one is set. A missing file, one that could not be made, or no
// way to open it, is reported in the warning box.
void openDocument(QWidget* parent, const QString& fileName);

// Hands a file the program wrote (a full path) to the desktop as
// openDocument does, with the same fallback and warnings.
void openFile(QWidget* parent, const QString& path);

// The program's own viewer, from the charts module, for the documents that
// the desktop cannot open; nullptr for none. It must outlive its use.
void setFallbackViewer(ChartsModule* viewer);

class DesktopOpener {
public:
    // Stands for the desktop, once, on the next document handed to it: sees
    // its URL and returns whether an application opened it. An empty answer
    // withdraws one that no document took.
    using Answer = std::function<bool(const QUrl& url)>;
    static void setNextAnswer(Answer answer);
};

}  // namespace vitrana
