/*
 * Shows and looks up the ranking window through one guarded pointer, which turns null once that
 * window is deleted.
 */
#include "RankingCommand.h"

#include "FollowingWindow.h"
#include "RankingWindow.h"

namespace vitrana {
namespace {

QPointer<RankingWindow> openRankingWindow;

}  // namespace

void showRanking(SelectionHost& host) { showFollowingWindow(openRankingWindow, host); }

RankingWindow* rankingWindow() { return openWindow(openRankingWindow); }

}  // namespace vitrana
