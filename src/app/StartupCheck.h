#pragma once

#include <QString>

namespace vitrana {

// Why the desktop program cannot start here, or an empty text when it can:
// without a display (and no other platform chosen) Qt would abort.
QString missingDisplayReason();

}  // namespace vitrana
