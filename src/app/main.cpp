/*
 * Checks for a display before QApplication is constructed, then starts the program and runs the
 * event loop until it ends.
 */
#include "Application.h"
#include "ChartsModuleLoader.h"
#include "DocumentLauncher.h"
#include "ProgramStart.h"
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
    // Declared before the Application that uses it, so it is destroyed after it.
    vitrana::ChartsModuleLoader charts;
    vitrana::setFallbackViewer(&charts);
    vitrana::Application vitrana(charts);
    vitrana::startProgram(vitrana, QApplication::arguments());
    return QApplication::exec();
}
