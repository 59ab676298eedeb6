#pragma once

#include "gui/BesidePlacement.h"
#include "gui/SelectionHost.h"
#include "gui/SingleWindow.h"
#include "gui/WindowPlacement.h"

#include <QPointer>

namespace vitrana {

// Shows the window of a kind that follows the host's main window (one at a
// time, made with the host and refreshed with refresh()), creating it on
// first use.
template <typename Window> void showFollowingWindow(QPointer<Window>& slot, SelectionHost& host)
{
    // A window made for another main window is not reused.
    if (slot && &slot->host() != &host)
        delete slot.data();
    // Read afresh each time it is asked for; a new window reads before it is
    // placed, so that it is placed at the size its content gives it.
    if (slot)
        slot->refresh();
    const auto create = [&host] {
        auto* window = new Window(host);
        window->refresh();
        // Whole on the screen; beside the main window when the screen has
        // room, so that neither hides the other, and never on another
        // window already open there.
        look::fitToScreen(window);
        if (!look::placeBeside(window, host.hostWindow()))
            look::centreOnScreen(window);
        look::clearOfOpenWindows(window);
        look::keepOnScreenWhenShown(window);
        // The window reads the main window; it goes at once when that goes.
        QObject::connect(host.hostWindow(), &QObject::destroyed, window, [window] { delete window; });
        return window;
    };
    showSingleWindow(slot, create);
}

// The window in the slot while it is open, or nullptr.
template <typename Window> Window* openWindow(const QPointer<Window>& slot)
{
    return slot && slot->isVisible() ? slot.data() : nullptr;
}

// The one window of a kind that follows a main window.
template <typename Window> QPointer<Window>& followingWindowSlot()
{
    static QPointer<Window> slot;
    return slot;
}

// Shows the window of its kind that follows the host's main window (its
// View item), creating it on first use; one at a time.
template <typename Window> void showFollowing(SelectionHost& host)
{
    showFollowingWindow(followingWindowSlot<Window>(), host);
}

// The window of its kind while it is open, or nullptr.
template <typename Window> Window* followingWindow() { return openWindow(followingWindowSlot<Window>()); }

}  // namespace vitrana
