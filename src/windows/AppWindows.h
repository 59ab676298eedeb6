#pragma once

namespace vitrana {
class AboutWindow;
class DefinitionsWindow;
class MainWindow;
class OptionsWindow;
}  // namespace vitrana

// The program's top-level windows. Each exists at most once: showing one
// creates it on first use or brings the open one forward; closing discards it.
namespace vitrana::windows {

MainWindow* showMainWindow();
OptionsWindow* showOptionsWindow();
void closeOptionsWindow();
DefinitionsWindow* showDefinitionsWindow();
AboutWindow* showAboutWindow();

// Called once the main window exists, for whoever adds to it (the charts).
void onMainWindowCreated(void (*hook)(MainWindow*));

}  // namespace vitrana::windows
