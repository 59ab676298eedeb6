#pragma once

#include <QIcon>
#include <QString>

namespace vitrana::pictures {

// Resource paths of the program's own drawings.
inline const QString Background = QStringLiteral(":/pictures/background.svg");
inline const QString Splash = QStringLiteral(":/pictures/splash.svg");
inline const QString Cross = QStringLiteral(":/pictures/cross.svg");
inline const QString Tick = QStringLiteral(":/pictures/tick.svg");

// The glazed-panel icon of the program and of its windows.
QIcon applicationIcon();

}  // namespace vitrana::pictures
