#pragma once

#include "core/selection/Ranking.h"

#include <QString>

namespace vitrana {

// What a weight's slider says of its stretch, in its tooltip and to screen
// readers: "Option 12 stays first while this weight is from 1.2 to 3.5;
// below, Option 3 comes first."
QString stretchText(const StabilityInterval& s, int first);

// The same in short, beside the slider: "Option 12 first from 1.2 to 3.5".
QString stretchWords(const StabilityInterval& s, int first);

}  // namespace vitrana
