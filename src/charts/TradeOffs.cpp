/*
 * Opens and looks up the trade-offs window through one shared guarded pointer, which turns null
 * when the window is destroyed.
 */
#include "TradeOffs.h"

#include "FollowingWindow.h"
#include "TradeOffsWindow.h"

namespace vitrana {
namespace {

QPointer<TradeOffsWindow> openTradeOffsWindow;

}  // namespace

void showTradeOffs(SelectionHost& host) { showFollowingWindow(openTradeOffsWindow, host); }

TradeOffsWindow* tradeOffsWindow() { return openWindow(openTradeOffsWindow); }

}  // namespace vitrana
