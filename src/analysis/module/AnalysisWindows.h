#pragma once

#include "gui/ChartsModule.h"

#include <QString>

#include <span>

namespace vitrana {

class SelectionHost;

// One analysis window as the module registers it: its View item and the
// function that shows it over the host (one at a time, following the
// host's main window).
struct AnalysisWindowEntry {
    AnalysisWindowItem item;
    void (*show)(SelectionHost& host);
};

// Every analysis window, in the order of the View items (from
// AnalysisWindows.def).
std::span<const AnalysisWindowEntry> analysisWindowTable();

}  // namespace vitrana
