/*
 * Gives the refusal text only when all three variables are unset or empty; one non-empty value
 * lets the start go on, without trying whether that display answers.
 */
#include "app/StartupCheck.h"

#include <QtGlobal>

namespace vitrana {

QString missingDisplayReason()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    return QStringLiteral(
        "vitrana: no display to open its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
        "try 'xvfb-run vitrana' ('xvfb-run make run' in the source tree), or use vitrana-cli from a terminal.");
}

}  // namespace vitrana
