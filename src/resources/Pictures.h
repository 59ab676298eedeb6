#pragma once

#include <QIcon>
#include <QString>

namespace vitrana::pictures {

// Resource paths of the program's own drawings.
inline const QString Background = QStringLiteral(":/pictures/background.jpg");
inline const QString Splash = QStringLiteral(":/pictures/splash.jpg");
inline const QString Cross = QStringLiteral(":/pictures/cross.png");
inline const QString Tick = QStringLiteral(":/pictures/tick.png");

// The glazed-panel icon of the program and of its windows.
QIcon applicationIcon();

}  // namespace vitrana::pictures
