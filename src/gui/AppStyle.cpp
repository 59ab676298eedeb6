#include "gui/AppStyle.h"

#include "resources/Pictures.h"

#include <QGuiApplication>
#include <QWidget>

namespace vitrana {

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The same files of Qt's own that its common style reads for this arrow.
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const bool rightToLeft = widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
    const QString pattern = rightToLeft
                                ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-%1.png")
                                : QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png");
    return pictures::pngIcon(pattern, {8, 16, 32});
}

}  // namespace vitrana
