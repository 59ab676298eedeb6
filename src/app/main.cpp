#include "AppStyle.h"
#include "AppWindows.h"
#include "ChartsModuleLoader.h"
#include "Look.h"
#include "Pictures.h"
#include "SplashWindow.h"
#include "StartupCheck.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (const QString reason = vitrana::missingDisplayReason(); !reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(new vitrana::AppStyle);
    QApplication::setApplicationName(QStringLiteral("Vitrana"));
    QApplication::setWindowIcon(vitrana::pictures::applicationIcon());
    vitrana::look::installFonts();
    vitrana::windows::onMainWindowCreated(&vitrana::attachChartsModule);

    auto* splash = new vitrana::SplashWindow;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    vitrana::look::centreOnScreen(splash);
    splash->show();
    return QApplication::exec();
}
