// The main function of the window benchmarks: off screen, with the program's
// fonts and the windows' owner, the charts linked in.
#pragma once

#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "gui/WindowStyle.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace vitrana::bench {

// Runs the benchmarks the program registers; `application` points at the
// windows' owner while they run.
inline int runWindowBenchmarks(int argc, char** argv, Application*& application)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    look::installFonts();
    ChartsCommands charts;
    Application vitrana(charts);
    application = &vitrana;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QApplication::closeAllWindows();
    application = nullptr;
    return 0;
}

}  // namespace vitrana::bench
