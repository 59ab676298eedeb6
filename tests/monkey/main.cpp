// vitrana-monkey [--seed N] [--actions M] [--dataset-options K] [--trace]
// plays M random actions (1,000 unless given) chosen by the seed N (1
// unless given), with a generated dataset file of K options (45 unless
// given); --trace prints each action and what the windows should show.
// The same seed plays the same session.
#include "MonkeySession.h"
#include "gui/WindowStyle.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    unsigned seed = 1;
    int actions = 1000;
    int datasetOptions = 45;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--trace") == 0)
            trace = true;
        else if (valued && std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (valued && std::strcmp(argv[i], "--actions") == 0)
            actions = std::atoi(argv[++i]);
        else if (valued && std::strcmp(argv[i], "--dataset-options") == 0)
            datasetOptions = std::max(1, std::atoi(argv[++i]));
    }
    QApplication app(argc, argv);
    vitrana::look::installFonts();
    vitrana::MonkeySession session(seed, datasetOptions);
    session.setTrace(trace);
    const bool passed = session.play(actions);
    std::printf("%d passed, %d failed\n", passed ? 1 : 0, passed ? 0 : 1);
    return passed ? 0 : 1;
}
