/*
 * Keeps the one ranking window in a QPointer, which Qt sets to null when the window is destroyed.
 */
#include "analysis/ranking/RankingCommand.h"

#include "analysis/module/FollowingWindow.h"
#include "analysis/ranking/RankingWindow.h"

namespace vitrana {
namespace {

QPointer<RankingWindow> openRankingWindow;

}  // namespace

void showRanking(SelectionHost& host) { showFollowingWindow(openRankingWindow, host); }

RankingWindow* rankingWindow() { return openWindow(openRankingWindow); }

}  // namespace vitrana
