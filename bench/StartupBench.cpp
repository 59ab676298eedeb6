// Times Vitrana's start-up against a bare Qt window: each program runs as a
// separate process, several times; prints the medians of wall time, the
// process's own processor time (steadier than wall time on a busy machine,
// but without the X server's share) and peak resident memory, and their
// ratios.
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
    double cpuMilliseconds;
    long maxRssKb;
};

double milliseconds(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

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
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss};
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
    std::vector<double> vitranaTime, bareTime, vitranaCpu, bareCpu;
    std::vector<long> vitranaRss, bareRss;
    runOnce(STARTUP_BARE);  // warm the file cache for both
    runOnce(STARTUP_VITRANA);
    for (int i = 0; i < runs; ++i) {
        const Run bare = runOnce(STARTUP_BARE);
        const Run vitrana = runOnce(STARTUP_VITRANA);
        bareTime.push_back(bare.milliseconds);
        bareCpu.push_back(bare.cpuMilliseconds);
        vitranaCpu.push_back(vitrana.cpuMilliseconds);
        bareRss.push_back(bare.maxRssKb);
        vitranaTime.push_back(vitrana.milliseconds);
        vitranaRss.push_back(vitrana.maxRssKb);
    }
    const double tv = median(vitranaTime), tb = median(bareTime);
    const double cv = median(vitranaCpu), cb = median(bareCpu);
    const long rv = median(vitranaRss), rb = median(bareRss);
    std::printf("start-up to main window painted, median of %d runs:\n", runs);
    std::printf("               wall time   processor time   peak RSS\n");
    std::printf("  Vitrana     %7.1f ms     %7.1f ms     %7ld KiB\n", tv, cv, rv);
    std::printf("  bare window %7.1f ms     %7.1f ms     %7ld KiB\n", tb, cb, rb);
    std::printf("  ratio       %7.2f x      %7.2f x      %7.2f x   (goals: time <= 1.25 x, memory <= 1.3 x)\n", tv / tb,
                cv / cb, static_cast<double>(rv) / rb);
    return 0;
}
