// Vitrana's start as a user sees it: the splash, Enter, and the main window
// painted; then the program ends.
#include "AppWindows.h"
#include "FirstPaint.h"
#include "MainWindow.h"
#include "ProgramStart.h"
#include "SplashWindow.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QuitAfterFirstPaint quit;
    vitrana::SplashWindow* splash = vitrana::startProgram();
    QTimer::singleShot(0, splash, [splash, &quit] {
        splash->Enter->click();
        if (QWidget* form = vitrana::windows::showMainWindow())
            form->installEventFilter(&quit);
    });
    return QApplication::exec();
}
