// Times Vitrana's start-up against a bare Qt window: each program runs as a
// separate process, several times; prints the medians of wall time and peak
// resident memory, and their ratios.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double milliseconds;
    long maxRssKb;
};

Run runOnce(const char* program)
{
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    std::vector<double> vitranaTime, bareTime;
    std::vector<long> vitranaRss, bareRss;
    runOnce(STARTUP_BARE);  // warm the file cache for both
    runOnce(STARTUP_VITRANA);
    for (int i = 0; i < runs; ++i) {
        const Run bare = runOnce(STARTUP_BARE);
        const Run vitrana = runOnce(STARTUP_VITRANA);
        bareTime.push_back(bare.milliseconds);
        bareRss.push_back(bare.maxRssKb);
        vitranaTime.push_back(vitrana.milliseconds);
        vitranaRss.push_back(vitrana.maxRssKb);
    }
    const double tv = median(vitranaTime), tb = median(bareTime);
    const long rv = median(vitranaRss), rb = median(bareRss);
    std::printf("start-up to main window painted, median of %d runs:\n", runs);
    std::printf("  Vitrana     %7.1f ms  %7ld KiB peak RSS\n", tv, rv);
    std::printf("  bare window %7.1f ms  %7ld KiB peak RSS\n", tb, rb);
    std::printf("  ratio       %7.2f x   %7.2f x  (goal <= 1.3 x)\n", tv / tb, static_cast<double>(rv) / rb);
    return 0;
}
