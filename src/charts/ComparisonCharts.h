#pragma once

namespace vitrana {

class ChartsWindow;
class MainWindow;

// "Show Comparison Charts": charts the options of the main window's last
// filter run at its orientation and shows the charts window, creating it on
// first use. Refuses with a message when the list is empty or the
// orientation text names no orientation.
void showComparisonCharts(MainWindow& form);

// The charts window while it is open, or nullptr.
ChartsWindow* chartsWindow();

// Wires the main window's "Show Comparison Charts" button and its View >
// Trade-offs.
void attachCharts(MainWindow* form);

}  // namespace vitrana
