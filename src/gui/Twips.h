#pragma once

#include <QRect>
#include <QSize>

namespace vitrana {

// Layouts are measured in twips, 15 to a device-independent pixel; Qt's
// high-DPI scaling then keeps the proportions on any screen.
constexpr int TwipsPerPixel = 15;

constexpr int px(int twips) { return twips / TwipsPerPixel; }

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

constexpr QSize twipsSize(int width, int height) { return QSize(px(width), px(height)); }

}  // namespace vitrana
