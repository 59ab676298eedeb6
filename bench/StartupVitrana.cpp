// Vitrana's start as a user sees it: the splash, Enter, and the main window
// painted; then the program ends.
#include "AppStyle.h"
#include "AppWindows.h"
#include "ChartsModuleLoader.h"
#include "FirstPaint.h"
#include "Look.h"
#include "MainWindow.h"
#include "Pictures.h"
#include "SplashWindow.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new vitrana::AppStyle);
    QApplication::setWindowIcon(vitrana::pictures::applicationIcon());
    vitrana::look::installFonts();
    QuitAfterFirstPaint quit;
    vitrana::windows::onMainWindowCreated(&vitrana::attachChartsModule);

    auto* splash = new vitrana::SplashWindow;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    vitrana::look::centreOnScreen(splash);
    splash->show();
    QTimer::singleShot(0, splash, [splash, &quit] {
        splash->Enter->click();
        if (QWidget* form = vitrana::windows::showMainWindow())
            form->installEventFilter(&quit);
    });
    return QApplication::exec();
}
