/*
 * Holds the one building window in a QPointer, which clears itself when the window is destroyed,
 * for showing and finding it.
 */
#include "analysis/building/Building.h"

#include "analysis/building/BuildingWindow.h"
#include "analysis/module/FollowingWindow.h"

namespace vitrana {
namespace {

QPointer<BuildingWindow> openBuildingWindow;

}  // namespace

void showBuilding(SelectionHost& host) { showFollowingWindow(openBuildingWindow, host); }

BuildingWindow* buildingWindow() { return openWindow(openBuildingWindow); }

}  // namespace vitrana
