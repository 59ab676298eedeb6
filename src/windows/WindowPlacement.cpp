#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vitrana::look {
namespace {

// The top-left corner that puts a frame inside the area: moved in where it
// crosses an edge; a frame larger than the area keeps its top-left corner
// (title bar, menu bar) in the area.
QPoint insideArea(const QRect& frame, const QRect& area)
{
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

const QScreen* screenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

void keepOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QPoint inside = insideArea(frame, screen->availableGeometry());
    if (inside != frame.topLeft())  // a window left where it is keeps the system's placement
        window->move(inside);
}

// Checks a window's place each time it is shown, when its size and frame
// are known and before it appears.
class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            keepOnScreen(static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void keepOnScreenWhenShown(QWidget* window) { window->installEventFilter(new ScreenKeeper(window)); }

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(insideArea(frame, screen->availableGeometry()));
}

void placeAt(QWidget* window, const QPoint& clientTopLeft)
{
    const QScreen* screen = screenOf(window);
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    window->setGeometry(QRect(origin + clientTopLeft, window->size()));
}

}  // namespace vitrana::look
