#pragma once

#include <functional>

class QIODevice;
class QString;
class QWidget;

namespace vitrana {

// Asks where to save (SaveFileDialog; a cancelled choice writes nothing),
// suggesting `name` in the folder of the last export (the Documents folder
// at first), then writes there whole or not at all (replaceRegularFile:
// through a link, keeping the replaced file's permissions, refusing a
// device, a pipe or a folder in the way). A new file's name without an
// extension gets the one of the filter ("CSV files (*.csv)"). Says what went
// wrong in the warning box.
void saveAs(QWidget* parent, const QString& caption, const QString& filter, const QString& name,
            const std::function<bool(QIODevice&)>& write);

// The path saveAs writes to for the path chosen in the dialog: with the
// filter's extension added when the name has none and no such file exists.
QString withExtension(const QString& path, const QString& filter);

}  // namespace vitrana
