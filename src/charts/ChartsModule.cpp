// The charts as a module of their own: the program loads it on the first
// "Show Comparison Charts", so that starting Vitrana does not load Qt Charts
// and Qt PrintSupport.
#include "ComparisonCharts.h"
#include "MainWindow.h"
#include "SelectionHost.h"
#include "TradeOffs.h"

extern "C" Q_DECL_EXPORT void vitranaShowComparisonCharts(vitrana::MainWindow* form)
{
    vitrana::showComparisonCharts(*form);
}

extern "C" Q_DECL_EXPORT void vitranaShowTradeOffs(vitrana::SelectionHost* host) { vitrana::showTradeOffs(*host); }
