// Vitrana's start as a user sees it: the splash, Enter, and the main window
// painted; then the program ends.
#include "FirstPaint.h"
#include "app/Application.h"
#include "app/ChartsModuleLoader.h"
#include "app/ProgramStart.h"
#include "gui/main/MainWindow.h"
#include "gui/main/SplashWindow.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QuitAfterFirstPaint quit;
    vitrana::ChartsModuleLoader charts;
    vitrana::Application vitrana(charts);
    vitrana::SplashWindow* splash = vitrana::startProgram(vitrana);
    QTimer::singleShot(0, splash, [splash, &vitrana, &quit] {
        splash->Enter->click();
        vitrana.showMainWindow()->installEventFilter(&quit);
    });
    return QApplication::exec();
}
