#include "Building.h"

#include "BesidePlacement.h"
#include "BuildingWindow.h"
#include "SelectionHost.h"
#include "SingleWindow.h"
#include "WindowPlacement.h"

namespace vitrana {
namespace {

QPointer<BuildingWindow> openBuildingWindow;

}  // namespace

void showBuilding(SelectionHost& host)
{
    // A window made for another main window is not reused.
    if (openBuildingWindow && &openBuildingWindow->host() != &host)
        delete openBuildingWindow.data();
    const auto create = [&host] {
        auto* window = new BuildingWindow(host);
        if (!look::placeBeside(window, host.hostWindow()))
            look::centreOnScreen(window);
        look::keepOnScreenWhenShown(window);
        // The window reads the main window; it goes at once when that goes.
        QObject::connect(host.hostWindow(), &QObject::destroyed, window, [window] { delete window; });
        return window;
    };
    showSingleWindow(openBuildingWindow, create);
}

BuildingWindow* buildingWindow()
{
    return openBuildingWindow && openBuildingWindow->isVisible() ? openBuildingWindow.data() : nullptr;
}

}  // namespace vitrana
