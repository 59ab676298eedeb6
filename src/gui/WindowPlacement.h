#pragma once

class QPoint;
class QWidget;

// Where Vitrana's windows go on screen.
namespace vitrana::look {

// Moves the window in each time it is shown where it would cross an edge
// of the screen's available area (its top-left corner first, when it is
// larger than the screen).
void keepOnScreenWhenShown(QWidget* window);

// Places a window centred on the available area of the screen it is on.
void centreOnScreen(QWidget* window);

// Shrinks a resizable window, not yet shown, to the room its screen gives
// it, so that it opens whole.
void fitToScreen(QWidget* window);

// Moves a window about to open off the place of every window of the
// program already open there: a title bar's height down and right at a
// time, as far as the screen has room.
void clearOfOpenWindows(QWidget* window);

// Places a window's client area at a point of the screen.
void placeAt(QWidget* window, const QPoint& clientTopLeft);

// Gives a fixed-size window's content a scroll area when the window does
// not show it whole: when the window is larger than the available area of
// its screen (it then shrinks to that area), or the content larger than the
// window. The content keeps its size; a scroll bar is added beside it where
// the area has room. `content` is a main window's central widget, or a child
// at the top-left corner of another window; when the window shows it whole
// nothing changes.
void scrollWhenLarger(QWidget* window, QWidget* content);

}  // namespace vitrana::look
