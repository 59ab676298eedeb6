#include "ProgramStart.h"

#include "AppStyle.h"
#include "AppWindows.h"
#include "ChartsModuleLoader.h"
#include "Look.h"
#include "Pictures.h"
#include "SplashWindow.h"

#include <QApplication>

namespace vitrana {

SplashWindow* startProgram()
{
    QApplication::setStyle(new AppStyle);
    QApplication::setApplicationName(QStringLiteral("Vitrana"));
    QApplication::setWindowIcon(pictures::applicationIcon());
    look::installFonts();
    windows::onMainWindowCreated(&attachChartsModule);

    auto* splash = new SplashWindow;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    look::centreOnScreen(splash);
    splash->show();
    return splash;
}

}  // namespace vitrana
