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

// Places a window's client area at a point of the screen.
void placeAt(QWidget* window, const QPoint& clientTopLeft);

}  // namespace vitrana::look
