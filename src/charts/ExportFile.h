#pragma once

#include <QString>

#include <functional>

class QIODevice;
class QWidget;

namespace vitrana {

// Asks where to save; an empty path is a cancel. Tests put their own answer
// in place of the file dialog; an empty chooser brings the dialog back.
using SavePathChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>;
QString chooseSavePath(QWidget* parent, const QString& caption, const QString& filter);
void setSavePathChooser(SavePathChooser chooser);

// Asks where to save (chooseSavePath; a cancelled choice writes nothing),
// then writes there: a regular file whole or not at all (`write` fills a
// temporary file that replaces it only when everything was written), a
// device or a pipe through. Says what went wrong in the warning box.
void saveAs(QWidget* parent, const QString& caption, const QString& filter,
            const std::function<bool(QIODevice&)>& write);

}  // namespace vitrana
