#include "MonkeySession.h"
#include "gui/WindowStyle.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    unsigned seed = 1;
    int actions = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (std::strcmp(argv[i], "--actions") == 0)
            actions = std::atoi(argv[i + 1]);
    }
    QApplication app(argc, argv);
    vitrana::look::installFonts();
    vitrana::MonkeySession session(seed);
    const bool passed = session.play(actions);
    std::printf("%d passed, %d failed\n", passed ? 1 : 0, passed ? 0 : 1);
    return passed ? 0 : 1;
}
