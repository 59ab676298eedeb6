/*
 * Holds the single trade-offs window in a QPointer, which turns null once the window is destroyed,
 * and leaves opening and finding it to the shared window helpers.
 */
#include "analysis/tradeoffs/TradeOffs.h"

#include "analysis/module/FollowingWindow.h"
#include "analysis/tradeoffs/TradeOffsWindow.h"

namespace vitrana {
namespace {

QPointer<TradeOffsWindow> openTradeOffsWindow;

}  // namespace

void showTradeOffs(SelectionHost& host) { showFollowingWindow(openTradeOffsWindow, host); }

TradeOffsWindow* tradeOffsWindow() { return openWindow(openTradeOffsWindow); }

}  // namespace vitrana
