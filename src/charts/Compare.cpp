/*
 * Opens the compare window and finds it again through one QPointer, which clears itself when the
 * window is destroyed.
 */
#include "Compare.h"

#include "CompareWindow.h"
#include "FollowingWindow.h"

namespace vitrana {
namespace {

QPointer<CompareWindow> openCompareWindow;

}  // namespace

void showCompare(SelectionHost& host) { showFollowingWindow(openCompareWindow, host); }

CompareWindow* compareWindow() { return openWindow(openCompareWindow); }

}  // namespace vitrana
