#pragma once

namespace vitrana {

class ChartsWindow;
class SelectionHost;

// "Show Comparison Charts": charts the options of the host's last filter
// run at its orientation and shows the charts window, creating it on first
// use. Refuses with a message when the list is empty or the orientation
// text names no orientation. The open window closes when the host puts
// another dataset in use.
void showComparisonCharts(SelectionHost& host);

// The charts window while it is open, or nullptr.
ChartsWindow* chartsWindow();

}  // namespace vitrana
