#pragma once

#include <QObject>
#include <QPointer>

namespace vitrana {

class AboutWindow;
class ChartsModule;
class DefinitionsWindow;
class MainWindow;
class OptionsWindow;
class SplashWindow;

// The program's windows and what joins them: Enter on the splash opens the
// main window, whose commands open the options list, the definitions,
// About and the charts, and whose File > Exit closes it with the options
// list. The windows ask for one another with signals; only this object
// creates them. Each exists at most once: showing one creates it on first
// use or brings the open one forward, and closing discards it: a window
// deletes itself when closed, and those open when the run ends are left to
// the process's exit, which then costs no teardown.
class Application : public QObject {
    Q_OBJECT

public:
    // The charts come from `charts`: the module loaded on first use in the
    // program, the charts linked in elsewhere. It must outlive this object.
    explicit Application(ChartsModule& charts, QObject* parent = nullptr);

    SplashWindow* showSplash();
    MainWindow* showMainWindow();
    OptionsWindow* showOptionsWindow();
    DefinitionsWindow* showDefinitionsWindow();
    AboutWindow* showAboutWindow();

private:
    MainWindow* createMainWindow();
    void connectCommands(MainWindow* window);
    void exitProgram();

    ChartsModule& m_charts;
    QPointer<SplashWindow> m_splash;
    QPointer<MainWindow> m_mainWindow;
    QPointer<OptionsWindow> m_optionsWindow;
    QPointer<DefinitionsWindow> m_definitionsWindow;
    QPointer<AboutWindow> m_aboutWindow;
};

}  // namespace vitrana
