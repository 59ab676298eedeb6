/*
 * Keeps the one compare window in a QPointer, which turns null when the window is destroyed, for
 * both functions to share.
 */
#include "analysis/compare/Compare.h"

#include "analysis/compare/CompareWindow.h"
#include "analysis/module/FollowingWindow.h"

namespace vitrana {
namespace {

QPointer<CompareWindow> openCompareWindow;

}  // namespace

void showCompare(SelectionHost& host) { showFollowingWindow(openCompareWindow, host); }

CompareWindow* compareWindow() { return openWindow(openCompareWindow); }

}  // namespace vitrana
