/*
 * Keeps one building window at a time through a QPointer, which turns null when that window is
 * destroyed.
 */
#include "Building.h"

#include "BuildingWindow.h"
#include "FollowingWindow.h"

namespace vitrana {
namespace {

QPointer<BuildingWindow> openBuildingWindow;

}  // namespace

void showBuilding(SelectionHost& host) { showFollowingWindow(openBuildingWindow, host); }

BuildingWindow* buildingWindow() { return openWindow(openBuildingWindow); }

}  // namespace vitrana
