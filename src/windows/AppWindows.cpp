/*
 * Keeps one guarded pointer per top-level window and passes it, with a function that builds the
 * window, to showSingleWindow. A QPointer turns null when its window is destroyed, so no stale
 * address is left behind.
 */
#include "AppWindows.h"

#include "AboutWindow.h"
#include "DefinitionsWindow.h"
#include "Look.h"
#include "MainWindow.h"
#include "OptionsWindow.h"
#include "SingleWindow.h"

namespace vitrana::windows {
namespace {

QPointer<MainWindow> mainWindow;
QPointer<OptionsWindow> optionsWindow;
QPointer<DefinitionsWindow> definitionsWindow;
QPointer<AboutWindow> aboutWindow;
void (*mainWindowHook)(MainWindow*) = nullptr;

}  // namespace

MainWindow* showMainWindow()
{
    // The hook runs before adjustSize so that what it adds counts towards the size, and centring
    // comes last because it needs the final size.
    return showSingleWindow(mainWindow, [] {
        auto* window = new MainWindow;
        if (mainWindowHook)
            mainWindowHook(window);
        window->adjustSize();
        look::centreOnScreen(window);
        return window;
    });
}

OptionsWindow* showOptionsWindow()
{
    return showSingleWindow(optionsWindow, [] { return new OptionsWindow; });
}

void closeOptionsWindow()
{
    if (optionsWindow)
        optionsWindow->close();
}

DefinitionsWindow* showDefinitionsWindow()
{
    return showSingleWindow(definitionsWindow, [] { return new DefinitionsWindow; });
}

AboutWindow* showAboutWindow()
{
    return showSingleWindow(aboutWindow, [] { return new AboutWindow; });
}

// Keeps a single hook, replacing any earlier one; it has to be set before the main window is built
// to take effect on it.
void onMainWindowCreated(void (*hook)(MainWindow*)) { mainWindowHook = hook; }

}  // namespace vitrana::windows
