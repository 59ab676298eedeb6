#pragma once

#include <QString>

#include <string_view>

namespace vitrana {

// A text the user typed as a window quotes it: whole while it is short,
// else its first characters and an ellipsis, so that a pasted page of text
// never sets how wide the window is (a long run without blanks may break
// anywhere).
QString typedExcerpt(std::string_view typed);

}  // namespace vitrana
