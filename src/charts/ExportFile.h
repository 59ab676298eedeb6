#pragma once

#include <functional>

class QIODevice;
class QString;
class QWidget;

namespace vitrana {

// Asks where to save (SaveFileDialog; a cancelled choice writes nothing),
// then writes there: a regular file whole or not at all (`write` fills a
// temporary file that replaces it only when everything was written), a
// device or a pipe through. Says what went wrong in the warning box.
void saveAs(QWidget* parent, const QString& caption, const QString& filter,
            const std::function<bool(QIODevice&)>& write);

}  // namespace vitrana
