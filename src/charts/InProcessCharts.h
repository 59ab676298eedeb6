#pragma once

#include "ComparisonCharts.h"
#include "MainWindow.h"
#include "TradeOffs.h"

namespace vitrana {

// Wires the main window's "Show Comparison Charts" and View > Trade-offs to
// the charts linked into this program, without the module: for the document
// generator, the tests and the benchmarks.
inline void attachCharts(MainWindow* form)
{
    QObject::connect(form, &MainWindow::chartsRequested, form, [form] { showComparisonCharts(*form); });
    QObject::connect(form, &MainWindow::tradeOffsRequested, form, [form] { showTradeOffs(*form); });
}

}  // namespace vitrana
