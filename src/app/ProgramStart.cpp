#include "ProgramStart.h"

#include "AppStyle.h"
#include "Application.h"
#include "Pictures.h"
#include "WindowStyle.h"

#include <QApplication>

namespace vitrana {

SplashWindow* startProgram(Application& application)
{
    QApplication::setStyle(new AppStyle);
    QApplication::setApplicationName(QStringLiteral("Vitrana"));
    QApplication::setWindowIcon(pictures::applicationIcon());
    look::installFonts();
    return application.showSplash();
}

}  // namespace vitrana
