#pragma once

#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "analysis/module/FollowingWindow.h"

#include <QTest>

namespace vitrana::test {

// Shows the analysis window of its kind over the stand-in, as its View item
// does, and waits until it is on screen; nullptr when it is not.
template <typename Window> Window* openFollowing(FakeHost& host, const QString& objectName)
{
    showFollowing<Window>(host);
    auto* window = qobject_cast<Window*>(visibleWindow(objectName));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

}  // namespace vitrana::test
