#pragma once

namespace vitrana {

class Application;
class SplashWindow;

// The program's start after QApplication exists: its style, name, icon and
// compiled-in fonts, then the application's splash shown centred on the
// screen. The program and its start-up benchmark both start this way, so
// that the benchmark measures the program.
SplashWindow* startProgram(Application& application);

}  // namespace vitrana
