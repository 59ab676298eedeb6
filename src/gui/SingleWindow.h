#pragma once

#include <QPointer>
#include <QWidget>

namespace vitrana {

// Each window exists at most once: the slot holds it while it is open.
// Showing creates it on first use or brings the open one forward; closing
// deletes it (WA_DeleteOnClose), which empties the slot, so the next show
// builds it afresh with its original content.
template <typename Window, typename Factory> Window* showSingleWindow(QPointer<Window>& slot, Factory make)
{
    // Closed within the current event, it still waits for its deferred
    // deletion: it goes now rather than vanishing once shown again.
    if (slot && !slot->isVisible())
        delete slot.data();
    if (!slot) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

}  // namespace vitrana
