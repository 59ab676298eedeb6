#pragma once

#include "ComparisonCharts.h"
#include "MainWindow.h"

namespace vitrana {

// Wires the main window's "Show Comparison Charts" to the charts linked
// into this program, without the module: for the document generator, the
// tests and the benchmarks.
inline void attachCharts(MainWindow* form)
{
    QObject::connect(form, &MainWindow::chartsRequested, form, [form] { showComparisonCharts(*form); });
}

}  // namespace vitrana
