/*
 * The display is checked before QApplication is built, because Qt would abort there without one.
 * The chart loader is declared before the Application that refers to it, so it is destroyed after
 * it.
 */
#include "app/Application.h"
#include "app/ChartsModuleLoader.h"
#include "app/ProgramStart.h"
#include "app/StartupCheck.h"
#include "core/dataset/RegularFile.h"
#include "gui/main/DocumentLauncher.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    vitrana::ignoreFileSizeLimitSignal();
    if (const QString reason = vitrana::missingDisplayReason(); !reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    QApplication app(argc, argv);
    vitrana::ChartsModuleLoader charts;
    vitrana::setFallbackViewer(&charts);
    vitrana::Application vitrana(charts);
    vitrana::startProgram(vitrana, QApplication::arguments());
    return QApplication::exec();
}
