/*
 * Fits one window next to another by comparing the free strips left and right of the other's
 * frame. Sizes are compared with the frame included, and the frame is taken off again for
 * resize(), which takes the size without it.
 */
#include "gui/BesidePlacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vitrana::look {

bool placeBeside(QWidget* window, const QWidget* other)
{
    const QScreen* screen = other->screen() ? other->screen() : QGuiApplication::primaryScreen();
    if (!screen || !other->isVisible())
        return false;
    const QRect area = screen->availableGeometry();
    const QRect beside = other->frameGeometry();
    // A window not yet shown has no frame: count the other's frame for it.
    const QSize frameExtra = beside.size() - other->size();
    // QRect::right() is the last pixel inside, so with an area of 0 to 1919 and a frame of 100 to
    // 1099 there are 820 pixels on the right and 100 on the left.
    const int roomRight = area.right() - beside.right();
    const int roomLeft = beside.left() - area.left();
    const int room = std::max(roomRight, roomLeft);
    const int height = window->height() + frameExtra.height();
    // Measured as it will be shown: styled, and laid out.
    window->ensurePolished();
    if (window->layout())
        window->layout()->activate();
    const int smallest = std::max(window->minimumWidth(), window->minimumSizeHint().width());
    if (room < smallest + frameExtra.width() || height > area.height())
        return false;
    const int width = std::min(window->width() + frameExtra.width(), room);
    window->resize(width - frameExtra.width(), window->height());
    const int left = roomRight >= roomLeft ? beside.right() + 1 : beside.left() - width;
    // The height test above keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    window->move(left, std::clamp(beside.top(), area.top(), area.bottom() + 1 - height));
    return true;
}

}  // namespace vitrana::look
