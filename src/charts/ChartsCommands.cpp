/*
 * Forwards each command to the free function of its name; without the vitrana:: qualifier each
 * method would call itself.
 */
#include "ChartsCommands.h"

#include "ComparisonCharts.h"
#include "TradeOffs.h"

namespace vitrana {

void ChartsCommands::showComparisonCharts(SelectionHost& host) { vitrana::showComparisonCharts(host); }

void ChartsCommands::showTradeOffs(SelectionHost& host) { vitrana::showTradeOffs(host); }

}  // namespace vitrana
