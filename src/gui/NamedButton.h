#pragma once

class QPushButton;
class QString;

namespace vitrana {

// A push button of the newer windows, named for tests by its object name
// and for screen readers by `accessibleName`.
QPushButton* namedButton(const QString& objectName, const QString& caption, const QString& accessibleName);

}  // namespace vitrana
