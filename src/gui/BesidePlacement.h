#pragma once

class QWidget;

namespace vitrana::look {

// Places a new window beside another (the main window) so that neither
// hides the other: on the side of the screen's available area with more
// room, top edges level as far as the area allows, narrowed to the room
// there if need be but never below its smallest useful width. Returns
// false, and leaves the window as it is, when neither side has that room.
bool placeBeside(QWidget* window, const QWidget* other);

}  // namespace vitrana::look
