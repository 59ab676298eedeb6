#pragma once

#include <optional>
#include <string_view>

class QWidget;

namespace vitrana {

// The orientation code of the orientation text, or nothing once the warning
// box has asked the user to pick an orientation from the list.
std::optional<int> checkOrientation(QWidget* parent, std::string_view orientationText);

}  // namespace vitrana
