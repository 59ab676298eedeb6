#pragma once

namespace vitrana {

class SelectionHost;
class BuildingWindow;

// View > Building: shows the building window of the host's main window,
// creating it on first use; one at a time.
void showBuilding(SelectionHost& host);

// The building window while it is open, or nullptr.
BuildingWindow* buildingWindow();

}  // namespace vitrana
