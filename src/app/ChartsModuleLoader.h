#pragma once

#include <QString>

namespace vitrana {

class MainWindow;

// Where the charts module is looked for: beside the program, then in the
// program's library folder.
QStringList chartsModuleCandidates();

// Loads the charts module the first time it is needed and shows the charts
// of the main window; says so in the warning box when the module cannot be
// loaded.
void showChartsFromModule(MainWindow& form);

// Loads the module the first time it is needed and shows the trade-offs
// window of the main window; says so in the warning box when it cannot.
void showTradeOffsFromModule(MainWindow& form);

// Wires the main window's "Show Comparison Charts" and View > Trade-offs to
// the module.
void attachChartsModule(MainWindow* form);

// Takes the module from this path instead, until it is loaded (for tests).
void useChartsModuleFrom(const QString& path);

}  // namespace vitrana
