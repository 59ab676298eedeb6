#pragma once

#include <QStringList>

namespace vitrana {

class MainWindow;
class SelectionHost;

// Where the charts module is looked for, in this order: beside the program
// (the build tree), then in the program's library folder (installed).
QStringList chartsModuleCandidates();

// Loads the charts module the first time it is needed and calls its entry
// point of that name for the host. When no candidate loads, the warning box
// names every path tried and why each failed.
void showFromChartsModule(SelectionHost& host, const char* entry);

// Wires the main window's commands to the module's entry points.
void attachChartsModule(MainWindow* form);

// Looks for the module at these paths instead, until it is loaded; an empty
// list restores the candidates above (for tests).
void useChartsModuleFrom(const QStringList& paths);

}  // namespace vitrana
