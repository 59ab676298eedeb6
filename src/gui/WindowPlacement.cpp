#include "gui/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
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

// The room a window's client area has on its screen: the available area
// less the frame and the menu bar. Before the window is first shown its
// frame is not known; a title bar of the style's height stands for it.
QSize clientRoom(const QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize frame = window->frameGeometry().size() - window->size();
    if (frame.isNull())
        frame.setHeight(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    QSize room = screen->availableGeometry().size() - frame;
    if (const auto* main = qobject_cast<const QMainWindow*>(window); main && main->menuWidget())
        room.rheight() -= main->menuWidget()->sizeHint().height();
    return room;
}

// The size of a view of `content` that fits in `room`, at most `wanted`
// where the content fits: a scroll bar of `bar` pixels is added beside
// content that has to scroll, as far as the room allows.
QSize viewSize(const QSize& content, const QSize& wanted, const QSize& room, int bar)
{
    QSize view = wanted.boundedTo(room);
    const bool tall = content.height() > view.height();
    const bool wide = content.width() > view.width();
    if (tall && !wide)
        view.setWidth(std::min(content.width() + bar, room.width()));
    if (wide && !tall)
        view.setHeight(std::min(content.height() + bar, room.height()));
    return view;
}

QScrollArea* scrollAreaFor(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setObjectName(content->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(content);
    content->show();
    return area;
}

}  // namespace

void scrollWhenLarger(QWidget* window, QWidget* content)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    const QSize wanted = main ? content->size() : window->size();
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const QSize view = viewSize(content->size(), wanted, clientRoom(window), bar);
    if (view == content->size())
        return;
    if (main)
        main->takeCentralWidget();
    QScrollArea* area = scrollAreaFor(content);
    area->setAccessibleName(window->windowTitle() + QStringLiteral(", scrolled to fit the screen"));
    if (main) {
        area->setFixedSize(view);
        main->setCentralWidget(area);
    } else {
        area->setParent(window);
        area->setGeometry(QRect(QPoint(), view));
        window->setFixedSize(view);
    }
}

void keepOnScreenWhenShown(QWidget* window) { window->installEventFilter(new ScreenKeeper(window)); }

void fitToScreen(QWidget* window) { window->resize(window->size().boundedTo(clientRoom(window))); }

void clearOfOpenWindows(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const auto taken = [window, step](QPoint at) {
        const QWidgetList open = QApplication::topLevelWidgets();
        return std::any_of(open.begin(), open.end(), [&](const QWidget* other) {
            return other != window && other->isVisible()
                   && (other->frameGeometry().topLeft() - at).manhattanLength() < step;
        });
    };
    const QRect area = screen->availableGeometry();
    const QSize frameExtra = area.size() - clientRoom(window);
    // A free place a few steps off, in any diagonal, at the window's size.
    const QPoint start = window->pos();
    for (int k = 1; k <= 8 && taken(window->pos()); ++k) {
        for (const QPoint direction : {QPoint(1, 1), QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1)}) {
            const QRect frame(start + direction * step * k, window->size() + frameExtra);
            if (area.contains(frame) && !taken(frame.topLeft())) {
                window->move(frame.topLeft());
                return;
            }
        }
    }
    while (taken(window->pos())) {
        // Narrowed by a step where the screen has no room for the step.
        const QRect next(window->pos() + QPoint(step, step), window->size() + frameExtra);
        const QSize over(std::max(0, next.right() - area.right()), std::max(0, next.bottom() - area.bottom()));
        const QSize smaller = window->size() - over;
        if (smaller.width() < window->minimumSizeHint().width()
            || smaller.height() < window->minimumSizeHint().height())
            return;
        window->resize(smaller);
        window->move(next.topLeft());
    }
}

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
