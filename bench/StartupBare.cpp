// A bare Qt Widgets window: shown, painted once, then the program ends.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.resize(567, 527);
    window.show();
    return QApplication::exec();
}
