#pragma once

namespace vitrana {

class SelectionHost;
class TradeOffsWindow;

// View > Trade-offs: shows the trade-offs window of the host's main window,
// creating it on first use; one at a time.
void showTradeOffs(SelectionHost& host);

// The trade-offs window while it is open, or nullptr.
TradeOffsWindow* tradeOffsWindow();

}  // namespace vitrana
