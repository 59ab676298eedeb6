#pragma once

namespace vitrana {

class CompareWindow;
class SelectionHost;

// View > Compare: shows the compare window of the host's main window,
// creating it on first use; one at a time.
void showCompare(SelectionHost& host);

// The compare window while it is open, or nullptr.
CompareWindow* compareWindow();

}  // namespace vitrana
