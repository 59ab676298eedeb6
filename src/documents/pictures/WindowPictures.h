#pragma once

#include "documents/guide/GuidePictures.h"

namespace vitrana::documents {

// Opens the windows as a user does, with the program's fonts, and pictures
// them. Needs a QApplication; closes every window it opened.
GuidePictures takeGuidePictures();

}  // namespace vitrana::documents
