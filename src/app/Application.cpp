#include "Application.h"

#include "AboutWindow.h"
#include "ChartsModule.h"
#include "DefinitionsWindow.h"
#include "MainWindow.h"
#include "OptionsWindow.h"
#include "SingleWindow.h"
#include "SplashWindow.h"
#include "WindowPlacement.h"

namespace vitrana {

Application::Application(ChartsModule& charts, QObject* parent) : QObject(parent), m_charts(charts) {}

SplashWindow* Application::showSplash()
{
    return showSingleWindow(m_splash, [this] {
        auto* splash = new SplashWindow;
        connect(splash, &SplashWindow::entered, this, &Application::showMainWindow);
        look::centreOnScreen(splash);
        return splash;
    });
}

MainWindow* Application::showMainWindow()
{
    return showSingleWindow(m_mainWindow, [this] { return createMainWindow(); });
}

MainWindow* Application::createMainWindow()
{
    auto* window = new MainWindow;
    m_mainWindow = window;
    connectCommands(window);
    // The load step ends with the options list, open before the main window.
    showOptionsWindow();
    window->adjustSize();
    look::centreOnScreen(window);
    return window;
}

void Application::connectCommands(MainWindow* window)
{
    connect(window, &MainWindow::optionsListRequested, this, &Application::showOptionsWindow);
    connect(window, &MainWindow::definitionsRequested, this, &Application::showDefinitionsWindow);
    connect(window, &MainWindow::aboutRequested, this, &Application::showAboutWindow);
    connect(window, &MainWindow::exitRequested, this, &Application::exitProgram);
    connect(window, &MainWindow::chartsRequested, this, [this, window] { m_charts.showComparisonCharts(*window); });
    connect(window, &MainWindow::tradeOffsRequested, this, [this, window] { m_charts.showTradeOffs(*window); });
}

OptionsWindow* Application::showOptionsWindow()
{
    // The options of the main window's dataset; before there is one, the
    // compiled-in names (no figure is needed for the list).
    static const FacadeDataset compiledIn;
    const FacadeDataset& dataset = m_mainWindow ? m_mainWindow->dataset() : compiledIn;
    return showSingleWindow(m_optionsWindow, [&dataset] { return new OptionsWindow(dataset); });
}

DefinitionsWindow* Application::showDefinitionsWindow()
{
    return showSingleWindow(m_definitionsWindow, [] { return new DefinitionsWindow; });
}

AboutWindow* Application::showAboutWindow()
{
    return showSingleWindow(m_aboutWindow, [] { return new AboutWindow; });
}

void Application::exitProgram()
{
    if (m_mainWindow)
        m_mainWindow->close();
    if (m_optionsWindow)
        m_optionsWindow->close();
}

}  // namespace vitrana
