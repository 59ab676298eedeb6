#pragma once

namespace vitrana {

class SplashWindow;

// The program's start after QApplication exists: its style, name, icon and
// compiled-in fonts, the charts module wired to every main window, and the
// splash shown centred on the screen. The program and its start-up
// benchmark both start this way, so that the benchmark measures the program.
SplashWindow* startProgram();

}  // namespace vitrana
