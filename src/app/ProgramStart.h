#pragma once

#include <QStringList>

namespace vitrana {

class Application;
class SplashWindow;

// The program's start after QApplication exists: its style, name, icon and
// compiled-in fonts, the dataset file named by `--dataset FILE` in the
// arguments (a file with problems shows them in the warning box and the
// built-in dataset stays), then the application's splash shown centred on
// the screen. The program and its start-up benchmark both start this way,
// so that the benchmark measures the program.
SplashWindow* startProgram(Application& application, const QStringList& arguments = {});

}  // namespace vitrana
