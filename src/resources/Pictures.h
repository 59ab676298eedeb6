#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>

#include <initializer_list>

class QPainter;

namespace vitrana::pictures {

// Resource paths of the program's own drawings, rendered at the size they
// are shown; each has a twice as detailed rendering beside it ("@2x").
// Both are raw pixels (RawPicture.h).
inline const QString Background = QStringLiteral(":/pictures/background.rgb32");
inline const QString Splash = QStringLiteral(":/pictures/splash.rgb32");

// The drawing at the resource path, in its @2x rendering on screens of a
// higher scale than 1; a null pixmap when the resource holds no picture.
QPixmap sharpPicture(const QString& path, qreal devicePixelRatio);

// The check boxes' pictures, a black cross and a black tick, drawn as
// vector shapes so they stay sharp at any scale; sizes in logical pixels.
inline constexpr QSize CrossSize(16, 16);
inline constexpr QSize TickSize(14, 14);
void drawCross(QPainter& painter, const QPointF& topLeft);
void drawTick(QPainter& painter, const QPointF& topLeft);

// The icon whose PNG files are pathPattern with "%1" replaced by each size,
// read without asking the image format plugins.
QIcon pngIcon(const QString& pathPattern, std::initializer_list<int> sizes);

// The glazed-panel icon of the program and of its windows, rendered from
// its SVG drawing in the sizes windows and taskbars ask for.
QIcon applicationIcon();

}  // namespace vitrana::pictures
