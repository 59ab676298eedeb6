/*
 * Turns orientation text into its code through orientationCode; when that gives none, the modal
 * error box is dismissed before the empty result returns.
 */
#include "gui/OrientationCheck.h"

#include "core/selection/OrientationLookup.h"
#include "gui/Prompts.h"

#include <QString>

namespace vitrana {

std::optional<int> checkOrientation(QWidget* parent, std::string_view orientationText)
{
    const std::optional<int> code = orientationCode(orientationText);
    if (!code)
        showErrorMessage(parent, QStringLiteral("Please pick an orientation from the list."));
    return code;
}

}  // namespace vitrana
