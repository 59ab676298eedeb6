#pragma once

namespace vitrana {

class SelectionHost;
class RankingWindow;

// View > Ranking: shows the ranking window of the host's main window,
// creating it on first use; one at a time.
void showRanking(SelectionHost& host);

// The ranking window while it is open, or nullptr.
RankingWindow* rankingWindow();

}  // namespace vitrana
