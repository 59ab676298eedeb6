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

// Hands a document of the Data folder to the desktop's viewer for its type
// and returns at once. When the desktop has none, the document opens in
// the program's own viewer, if one is set. A missing file, or no way to
// open it, is reported in the warning box.
void openDocument(QWidget* parent, const QString& fileName);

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
