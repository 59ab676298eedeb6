#pragma once

#include <QString>

namespace vitrana::documents {

// Writes the user guide ("help.pdf"), with pictures of the real windows
// rendered off screen; needs a QApplication.
bool writeUserGuide(const QString& path);

}  // namespace vitrana::documents
