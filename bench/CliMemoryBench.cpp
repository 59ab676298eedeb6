// Peak resident memory of vitrana-cli reading a dataset file of 37, 1,000
// and 10,000 options, CSV and JSON, each in a process of its own, against
// the budget of four times the file's size and 10 MiB; and the time the
// reading takes from start to exit.
#include "GeneratedDataset.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double MiB = 1024.0 * 1024.0;

// The dataset written to a temporary file, once per size and format.
std::string datasetFile(int optionCount, bool json)
{
    const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/vitrana-memory-"
                             + std::to_string(optionCount) + (json ? ".json" : ".csv");
    std::ofstream(path, std::ios::binary) << (json ? vitrana::bench::generatedDatasetJson(optionCount)
                                                   : vitrana::bench::generatedDatasetCsv(optionCount));
    return path;
}

// The peak resident set of `vitrana-cli --dataset PATH options`, in bytes,
// as the kernel counts it for the finished child.
long peakResidentBytes(const std::string& path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        ::execl(VITRANA_CLI_PATH, "vitrana-cli", "--dataset", path.c_str(), "options", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss * 1024L;
}

void CliPeakMemory(benchmark::State& state)
{
    const bool json = state.range(1) != 0;
    const std::string path = datasetFile(int(state.range(0)), json);
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const double size = double(file.tellg());
    long peak = 0;
    for (auto _ : state)
        peak = peakResidentBytes(path);
    if (peak < 0)
        state.SkipWithError("vitrana-cli failed");
    state.counters["file_MiB"] = size / MiB;
    state.counters["peak_MiB"] = double(peak) / MiB;
    state.counters["budget_MiB"] = 4.0 * size / MiB + 10.0;
    std::remove(path.c_str());
}
BENCHMARK(CliPeakMemory)
    ->ArgsProduct({{37, 1000, 10000}, {0, 1}})
    ->ArgNames({"options", "json"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
