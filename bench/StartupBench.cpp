// Times Vitrana's start-up against a bare Qt window: each program runs as a
// separate process, several times; prints the medians of wall time, the
// process's own processor time (steadier than wall time on a busy machine,
// but without the X server's share) and peak resident memory, and their
// ratios. Given the start program of an earlier build and the folder of
// its libraries as well, times it in the same runs, so that a change is
// measured before and after under one state of the machine:
//   vitrana-startup-bench RUNS [EARLIER_STARTUP_VITRANA EARLIER_LIBRARY_DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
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

// The program's environment, with its libraries looked for first in
// `libraryDir` when one is given (the run path of a build names its own).
std::vector<char*> environmentFor(const char* libraryDir, std::string& libraryPath)
{
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        if (!libraryDir || std::strncmp(*e, "LD_LIBRARY_PATH=", 16) != 0)
            env.push_back(*e);
    }
    if (libraryDir) {
        libraryPath = std::string("LD_LIBRARY_PATH=") + libraryDir;
        env.push_back(libraryPath.data());
    }
    env.push_back(nullptr);
    return env;
}

Run runOnce(const char* program, const char* libraryDir = nullptr)
{
    char* argv[] = {const_cast<char*>(program), nullptr};
    std::string libraryPath;
    std::vector<char*> env = environmentFor(libraryDir, libraryPath);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, env.data()) != 0) {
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

// The medians of one program's runs.
struct Series {
    std::vector<double> time, cpu;
    std::vector<long> rss;

    void add(const Run& run)
    {
        time.push_back(run.milliseconds);
        cpu.push_back(run.cpuMilliseconds);
        rss.push_back(run.maxRssKb);
    }
    void print(const char* name) const
    {
        std::printf("  %-11s %7.1f ms     %7.1f ms     %7ld KiB\n", name, median(time), median(cpu), median(rss));
    }
    void printRatio(const char* name, const Series& bare) const
    {
        std::printf("  %-11s %7.2f x      %7.2f x      %7.2f x\n", name, median(time) / median(bare.time),
                    median(cpu) / median(bare.cpu), static_cast<double>(median(rss)) / median(bare.rss));
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    const char* earlier = argc > 3 ? argv[2] : nullptr;
    const char* earlierLibraries = argc > 3 ? argv[3] : nullptr;
    Series vitrana, bare, before;
    runOnce(STARTUP_BARE);  // warm the file cache for all
    runOnce(STARTUP_VITRANA);
    if (earlier)
        runOnce(earlier, earlierLibraries);
    for (int i = 0; i < runs; ++i) {
        bare.add(runOnce(STARTUP_BARE));
        vitrana.add(runOnce(STARTUP_VITRANA));
        if (earlier)
            before.add(runOnce(earlier, earlierLibraries));
    }
    std::printf("start-up to main window painted, median of %d runs:\n", runs);
    std::printf("              wall time   processor time   peak RSS\n");
    vitrana.print("Vitrana");
    if (earlier)
        before.print("earlier");
    bare.print("bare window");
    vitrana.printRatio("ratio", bare);
    if (earlier)
        before.printRatio("earlier", bare);
    std::printf("(goals: time <= 1.25 x, memory <= 1.3 x the bare window)\n");
    return 0;
}
