#pragma once

#include <QPointer>
#include <QWidget>

namespace vitrana {

// Each window exists at most once: the slot holds it while it is open.
// A window closed by the user is discarded, so the next show builds it
// afresh with its original content.
template <typename Window, typename Factory> Window* ensureWindow(QPointer<Window>& slot, Factory make)
{
    if (slot && !slot->isVisible() && slot->property("vitranaShown").toBool())
        delete slot.data();
    if (!slot) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    return slot;
}

// Shows the window of the slot, creating it first if needed, and brings it
// to the front.
template <typename Window, typename Factory> Window* showSingleWindow(QPointer<Window>& slot, Factory make)
{
    Window* window = ensureWindow(slot, make);
    window->setProperty("vitranaShown", true);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace vitrana
