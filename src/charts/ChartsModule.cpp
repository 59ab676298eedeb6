// The charts as a module of their own: the program loads it on first use,
// so that starting Vitrana does not load Qt Charts and Qt PrintSupport. Each
// entry point opens one window for the host that asks for it.
#include "ComparisonCharts.h"
#include "SelectionHost.h"
#include "TradeOffs.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void vitranaShowComparisonCharts(vitrana::SelectionHost* host)
{
    vitrana::showComparisonCharts(*host);
}

extern "C" Q_DECL_EXPORT void vitranaShowTradeOffs(vitrana::SelectionHost* host) { vitrana::showTradeOffs(*host); }
